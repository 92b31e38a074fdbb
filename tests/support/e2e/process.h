#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tl {

// Another program, which outlives neither this object nor this process.
class Process {
public:
    struct Command {
        std::vector<std::string> words;
        std::vector<std::string> environment;  // "NAME=value" sets a variable, "NAME" removes it
        std::string outputPath;                // for both of its streams
    };

    explicit Process(Command command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // As a shell reports it; none while it runs.
    std::optional<int> ExitCode();
    // Returns once it has ended.
    void Stop(int signal);
    // The most memory that it has held so far.
    double PeakMegabytes() const;

private:
    void Reap(int options);

    pid_t id_;
    std::optional<int> exitCode_;
};

}  // namespace tl
