#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

namespace tl {

// One end of a datagram's way: a machine, as it travels, and a port.
struct SocketName {
    in_addr_t machine = 0;
    std::uint16_t port = 0;
};

// Another program on this machine that sends datagrams in the names of others, the host's and its joiner's, and never
// reads. It knows their addresses and ports, as one that watches the network would, and guesses whatever only their
// connection knows. Sending from a port that another program holds takes a raw socket, and so the right to open one,
// as root has.
class Forger {
public:
    Forger();
    ~Forger();
    Forger(const Forger&) = delete;
    Forger& operator=(const Forger&) = delete;

    bool CanSendFromAnyPort() const { return socket_ >= 0; }
    void Send(const SocketName& from, const SocketName& to, const std::string& datagram) const;
    // ENet's farewell, after an acknowledgement of nothing, for each of the receiver's `places` in each session.
    void SayFarewells(const SocketName& from, const SocketName& to, int places) const;

private:
    int socket_;
};

// Calls from many addresses whose answers it never reads, each followed by the acknowledgement that would end its
// handshake, guessed: the host's first reliable command to a caller is its answer to the call, and the forger
// acknowledges that for every place and session that it may have come from, as sent a moment ago by ENet's clock. It
// goes on in rounds, each call with a number of its own, until the time is up.
class BlindHandshakes {
public:
    struct Shape {
        int addresses = 1;
        // Ports of 127.0.0.1, as a joiner's on this machine is, rather than machines of their own from 127.1.0.1 on.
        bool areOfTheJoinersMachine = false;
        std::chrono::milliseconds lasting{};
    };

    BlindHandshakes(std::uint16_t port, Shape shape);

    std::int64_t Sent() const { return sent_; }
    // Rounds sent whole.
    int Rounds() const { return rounds_; }

private:
    void Send(const std::stop_token& stop, std::uint16_t port);

    Shape shape_;
    std::atomic<std::int64_t> sent_ = 0;
    std::atomic<int> rounds_ = 0;
    std::jthread thread_;
};

// The ports of this program's sockets for datagrams, as the system lists them: a way to learn a joiner's port.
std::set<std::uint16_t> DatagramPortsOfThisProgram();

}  // namespace tl
