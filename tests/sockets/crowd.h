#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_transport.h"

struct _ENetHost;

namespace tl {

// One program that holds as many connections to the host as it can, from one or more machines (the loopback's
// addresses from 127.0.0.2 on), each from a port of its own, and calls anew on each as soon as it is sent away. Each
// connection says nothing, or sends its share of a flood of words once its handshake has ended. Each proves its
// address as the transport's own client does.
class Crowd {
public:
    struct Shape {
        int machines = 1;
        int connectionsFromEach = 1;
        int firstMachine = 2;  // the last number of the first machine's address
        // Over all of its connections, with `words` each time.
        int messagesASecond = 0;
        std::string words;
    };

    Crowd(std::uint16_t port, Shape shape);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Whose handshake ended.
    int Connections() const { return connections_; }
    std::int64_t MessagesSent() const { return sent_; }
    // How its connections or calls ended, by farewell.
    std::map<Farewell, int> Farewells() const;

private:
    Shape shape_;
    std::vector<_ENetHost*> callers_;  // one for each connection
    std::atomic<int> connections_ = 0;
    std::atomic<std::int64_t> sent_ = 0;
    mutable std::mutex heard_;
    std::map<Farewell, int> farewells_;
    std::jthread thread_;
};

}  // namespace tl
