#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace tl {

// A long way between a joiner and the host, on the loopback: what either sends reaches the other only after the delay.
// The joiner calls at Port(), and the host takes the link for the joiner. Once cut, it carries nothing more, as if
// the host's machine had been switched off, or until it is mended, as a network that falls silent for a while.
class SlowLink {
public:
    SlowLink(std::uint16_t hostPort, std::chrono::milliseconds eachWay);
    ~SlowLink();
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    std::uint16_t Port() const { return port_; }
    void Cut() { isCut_ = true; }
    void Mend() { isCut_ = false; }

private:
    void Carry(const std::stop_token& stop) const;

    std::uint16_t hostPort_;
    std::chrono::milliseconds eachWay_;
    int joinerSide_;
    int hostSide_;
    std::uint16_t port_ = 0;
    std::atomic<bool> isCut_ = false;
    std::jthread carrier_;
};

}  // namespace tl
