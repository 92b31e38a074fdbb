/*
 * Relays UDP datagrams between a joiner and a host on the loopback, holding each back for a fixed
 * delay. The joiner talks to one socket, and the host sees the other as its caller. The
 * constructor opens both and learns the port before it starts the thread, which alone then reads,
 * queues and sends. Cutting and mending only set an atomic flag that the thread looks at.
 */
#include "sockets/slow_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <string>

namespace tl {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in OnTheLoopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binding to port 0 lets the system choose a free one, so links do not compete for a fixed port.
int OpenOnTheLoopback() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in anyPort = OnTheLoopback(0);
    ::bind(socket, reinterpret_cast<const sockaddr*>(&anyPort), sizeof anyPort);
    return socket;
}

struct OnTheWay {
    Clock::time_point due;
    bool isForTheHost;
    std::string bytes;
};

}  // namespace

SlowLink::SlowLink(std::uint16_t hostPort, std::chrono::milliseconds eachWay)
    : hostPort_(hostPort), eachWay_(eachWay), joinerSide_(OpenOnTheLoopback()), hostSide_(OpenOnTheLoopback()) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    ::getsockname(joinerSide_, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin_port);
    carrier_ = std::jthread([this](const std::stop_token& stop) { Carry(stop); });
}

SlowLink::~SlowLink() {
    // Joined by hand, because the member's own destructor would run only after this body had
    // closed the sockets that the thread still polls.
    carrier_.request_stop();
    carrier_.join();
    ::close(joinerSide_);
    ::close(hostSide_);
}

void SlowLink::Carry(const std::stop_token& stop) const {
    const sockaddr_in host = OnTheLoopback(hostPort_);
    // Holds the address of whoever last sent to the joiner's side, and what the host sends goes
    // there.
    sockaddr_in joiner{};
    std::deque<OnTheWay> onTheWay;
    // Larger than the greatest UDP payload, 65,507 bytes over IPv4, so no datagram is cut short.
    std::string buffer(64 * 1024, '\0');
    while (!stop.stop_requested()) {
        // The poll waits at most a millisecond, so that queued datagrams leave close to their time
        // and a request to stop is soon noticed.
        std::array<pollfd, 2> watched{{{joinerSide_, POLLIN, 0}, {hostSide_, POLLIN, 0}}};
        ::poll(watched.data(), watched.size(), 1);
        for (const pollfd& side : watched) {
            if ((side.revents & POLLIN) == 0) continue;
            const bool isFromTheJoiner = side.fd == joinerSide_;
            socklen_t size = sizeof joiner;
            const auto length = ::recvfrom(side.fd, buffer.data(), buffer.size(), 0,
                                           isFromTheJoiner ? reinterpret_cast<sockaddr*>(&joiner) : nullptr,
                                           isFromTheJoiner ? &size : nullptr);
            // An empty datagram is carried too. While the link is cut, datagrams are still read
            // but dropped, or they would wait in the socket and arrive after mending. Those queued
            // before the cut still go out when due.
            if (length >= 0 && !isCut_) {
                onTheWay.push_back(
                    {Clock::now() + eachWay_, isFromTheJoiner, buffer.substr(0, static_cast<std::size_t>(length))});
            }
        }
        // The delay is the same for all, so the queue stands in order of due time and only its
        // front need be looked at.
        while (!onTheWay.empty() && onTheWay.front().due <= Clock::now()) {
            const OnTheWay& datagram = onTheWay.front();
            const sockaddr_in& to = datagram.isForTheHost ? host : joiner;
            ::sendto(datagram.isForTheHost ? hostSide_ : joinerSide_, datagram.bytes.data(), datagram.bytes.size(), 0,
                     reinterpret_cast<const sockaddr*>(&to), sizeof to);
            onTheWay.pop_front();
        }
    }
}

}  // namespace tl
