#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace tl {

// Calls for a connection that never end their handshakes, each in the name of one of many addresses: every
// 127.x.y.z is this machine's own, so a program may send from any of them without privileges. Each is lawful and
// signed as a call is, and bears no proof of its address, which the sender would never read. The calls come at a
// steady rate, each with a number of its own and from any of the addresses, until the time is up.
class ForgedCalls {
public:
    struct Shape {
        int addresses = 1;
        // Over which the addresses are spread, each from as many ports; none, a machine for each address.
        int machines = 0;
        int callsASecond = 1;
        std::chrono::milliseconds lasting{};
        // Every so many of the addresses are of a port on 127.0.0.1, as a joiner's on this machine is.
        int joinersMachineEvery = 0;
    };

    ForgedCalls(std::uint16_t port, Shape shape);
    ~ForgedCalls();
    ForgedCalls(const ForgedCalls&) = delete;
    ForgedCalls& operator=(const ForgedCalls&) = delete;

    std::int64_t Sent() const { return sent_; }

private:
    void Send(const std::stop_token& stop, std::uint16_t port);

    Shape shape_;
    std::atomic<std::int64_t> sent_ = 0;
    std::jthread thread_;
};

}  // namespace tl
