#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace tl {

// Another program on the host's machine, sending at its port what no game would. Each kind has a sender of its own,
// which keeps to its share of the rate and stops by itself once the time is up.
class HostileSender {
public:
    enum class Kind {
        RandomBytes,
        LargestDatagrams,
        // The first message of the transport's handshake, a lawful call signed as a call is and bearing no proof of
        // its address, each time as a new caller, and never an answer after it.
        CutOffHandshakes,
    };

    HostileSender(std::uint16_t port, std::vector<Kind> kinds, int datagramsASecond, std::chrono::milliseconds lasting);

    std::int64_t Sent() const { return sent_; }

private:
    void Send(std::stop_token stop, Kind kind, int datagramsASecond, std::uint32_t seed);

    std::uint16_t port_;
    std::chrono::steady_clock::time_point end_;
    std::atomic<std::int64_t> sent_ = 0;
    std::vector<std::jthread> senders_;
};

}  // namespace tl
