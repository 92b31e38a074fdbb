#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_transport.h"

namespace tl {

// Another program on this machine that speaks the transport but not the game: it ends the transport's handshake and
// then says nothing, or only nonsense. Its transport answers pings by itself. It runs on a thread of its own until
// the time is up.
class Stranger {
public:
    enum class Role {
        // Calls the port, and calls anew whenever it is sent away, as a program that wants the seat would.
        Calls,
        // Listens at the first port from that one on that no other program has, and greets whoever calls with its
        // words.
        Hosts,
    };

    // No words: it says nothing.
    Stranger(Role role, std::uint16_t port, std::string words, std::chrono::milliseconds lasting);

    std::uint16_t Port() const { return port_; }
    // How the connections to it have ended, in order.
    std::vector<Farewell> Farewells() const;
    int Connections() const;

private:
    bool Call();
    void Run(const std::stop_token& stop);

    Role role_;
    std::uint16_t port_;
    std::unique_ptr<MessageTransport> transport_;
    std::string words_;
    std::chrono::steady_clock::time_point end_;
    mutable std::mutex heard_;  // over the two below
    std::vector<Farewell> farewells_;
    int connections_ = 0;
    std::jthread thread_;
};

}  // namespace tl
