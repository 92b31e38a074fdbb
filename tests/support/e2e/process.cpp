/*
 * Runs a program by fork and exec and keeps its exit code. Reap alone collects the child and
 * stores the code; ExitCode calls it without waiting, Stop and the destructor wait for the end.
 */
#include "support/e2e/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>

namespace tl {
namespace {

constexpr int kCannotRun = 127;
constexpr int kEndedBySignal = 128;

[[noreturn]] void Become(Process::Command& command) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = open(command.outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // putenv keeps the pointer instead of copying, so the strings must live until the exec.
    for (std::string& setting : command.environment) putenv(setting.data());

    std::vector<char*> words;
    for (std::string& word : command.words) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    // Leaves without running the exit handlers that the fork inherited from the test program.
    _exit(kCannotRun);
}

}  // namespace

Process::Process(Command command) : id_(fork()) {
    if (id_ == 0) Become(command);
    if (id_ < 0) exitCode_ = kCannotRun;
}

Process::~Process() {
    Stop(SIGKILL);
}

std::optional<int> Process::ExitCode() {
    Reap(WNOHANG);
    return exitCode_;
}

void Process::Stop(int signal) {
    // Once the child is reaped, its id may belong to another process, so no signal is sent then.
    if (!exitCode_) kill(id_, signal);
    Reap(0);
}

double Process::PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    double kilobytes = NAN;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

void Process::Reap(int options) {
    int status = 0;
    if (exitCode_ || waitpid(id_, &status, options) != id_) return;
    // An end by SIGKILL, signal 9, gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
}

}  // namespace tl
