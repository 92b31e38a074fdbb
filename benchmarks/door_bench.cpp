// What a datagram costs the host's reading thread while forged calls for a connection come from thousands of addresses:
// as the datagrams that the thread would read in a second of its own time. And what the host sends in answer to those
// calls, whose senders have proved nothing, for each byte that they brought: the forging socket is bound to any
// address, so what the host sends to the machines named comes back to it.

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "measure.h"
#include "platform/desktop/enet_transport.h"
#include "sockets/connect_command.h"

namespace tl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::uint16_t kFirstPort = 4700;
constexpr int kAddresses = 8'000;
// Fewer than the thread reads, so that the socket drops none and each is counted once.
constexpr int kCallsASecond = 20'000;
// Longer than ENet would take to send an answer again, were it to send one.
constexpr auto kAnswersAfterwards = 2s;

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Datagrams that this machine's sockets dropped for want of room, so far.
long DroppedDatagrams() {
    std::ifstream snmp("/proc/net/snmp");
    std::string names;
    std::string values;
    for (std::string line; std::getline(snmp, line);) {
        if (line.rfind("Udp:", 0) != 0) continue;
        if (names.empty()) {
            names = line;
        } else {
            values = line;
            break;
        }
    }
    std::istringstream name(names);
    std::istringstream value(values);
    for (std::string each, number; name >> each && value >> number;) {
        if (each == "RcvbufErrors") return std::stol(number);
    }
    return 0;
}

struct Sent {
    std::int64_t datagrams = 0;
    std::int64_t bytes = 0;
    std::int64_t answeredBytes = 0;
    double cpuSeconds = 0;  // of the sender's own thread
};

// What has come back to the socket so far. Left there, it would count as dropped.
std::int64_t TakeAnswers(int socket) {
    std::int64_t bytes = 0;
    std::array<char, 1500> answer{};
    for (ssize_t size = 0; (size = ::recv(socket, answer.data(), answer.size(), MSG_DONTWAIT)) >= 0;) bytes += size;
    return bytes;
}

// Calls in the names of addresses from 127.1.0.1 on, each with a number of its own, at a steady rate.
Sent ForgeCalls(std::uint16_t port, std::chrono::milliseconds lasting) {
    const double cpuBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    Sent sent;
    const auto start = Clock::now();
    for (auto now = start; now - start < lasting; now = Clock::now()) {
        const std::int64_t due =
            kCallsASecond * std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() / 1'000'000;
        for (; sent.datagrams < due; ++sent.datagrams) {
            const std::string call = CallDatagram(ConnectCommand(static_cast<std::uint32_t>(sent.datagrams)));
            SendInTheNameOf(socket, host, call, htonl((127U << 24 | 1U << 16) + 1 + sent.datagrams % kAddresses));
            sent.bytes += static_cast<std::int64_t>(call.size());
        }
        sent.answeredBytes += TakeAnswers(socket);
        std::this_thread::sleep_for(1ms);
    }
    // Answers that were on their way, and any that the host sends again; the reading thread's rest meanwhile costs it
    // a few milliseconds.
    for (const auto end = Clock::now() + kAnswersAfterwards; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        sent.answeredBytes += TakeAnswers(socket);
    }
    ::close(socket);
    sent.cpuSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
    return sent;
}

struct Figures {
    double datagramsASecond = 0;
    double answeredBytesForEachBrought = 0;
};

Figures MeasureTheDoor() {
    const std::unique_ptr<MessageTransport> host = MakeEnetTransport();
    std::uint16_t port = kFirstPort;
    while (!host->Listen(port)) ++port;

    const long droppedBefore = DroppedDatagrams();
    const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double thisBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    Sent sent;
    std::thread([&] { sent = ForgeCalls(port, 5s); }).join();
    const double reading = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore - sent.cpuSeconds -
                           (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thisBefore);
    if (const long dropped = DroppedDatagrams() - droppedBefore; dropped > 0) {
        fmt::print(stderr, "{} datagrams were dropped on this machine meanwhile: the figure is too high\n", dropped);
    }
    return {static_cast<double>(sent.datagrams) / reading,
            static_cast<double>(sent.answeredBytes) / static_cast<double>(sent.bytes)};
}

}  // namespace
}  // namespace tl

int main() {
    const tl::Figures figures = tl::MeasureTheDoor();
    tl::PrintFigure("door_datagrams_a_s", figures.datagramsASecond);
    tl::PrintFigure("door_answered_bytes_a_byte", figures.answeredBytesForEachBrought);
}
