#include "sockets/hostile_sender.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "sockets/connect_command.h"

namespace tl {
namespace {

constexpr std::size_t kLargestDatagram = 65'507;  // all that a UDP datagram over IPv4 can carry
constexpr std::size_t kLongestRandomDatagram = 1'400;
constexpr std::int64_t kMostInABatch = 1'000;

}  // namespace

HostileSender::HostileSender(std::uint16_t port, std::vector<Kind> kinds, int datagramsASecond,
                             std::chrono::milliseconds lasting)
    : port_(port), end_(std::chrono::steady_clock::now() + lasting) {
    const int share = datagramsASecond / static_cast<int>(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        senders_.emplace_back([this, kind = kinds[i], share, i](std::stop_token stop) {
            Send(stop, kind, share, static_cast<std::uint32_t>(i + 1));
        });
    }
}

void HostileSender::Send(std::stop_token stop, Kind kind, int datagramsASecond, std::uint32_t seed) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0) return;
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port_);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::mt19937 random(seed);
    std::string bytes(kind == Kind::LargestDatagrams ? kLargestDatagram : kLongestRandomDatagram, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());

    std::int64_t sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto now = start; now < end_ && !stop.stop_requested(); now = std::chrono::steady_clock::now()) {
        const std::int64_t due =
            datagramsASecond * std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() / 1'000'000;
        const std::int64_t before = sent;
        for (const std::int64_t batchEnd = std::min(due, before + kMostInABatch); sent < batchEnd; ++sent) {
            std::string_view datagram = bytes;
            std::string request;
            if (kind == Kind::RandomBytes) {
                std::generate_n(bytes.begin(), 4, [&random] { return static_cast<char>(random()); });
                datagram = datagram.substr(0, 1 + random() % kLongestRandomDatagram);
            } else if (kind == Kind::CutOffHandshakes) {
                request = CallDatagram(ConnectCommand(random()));
                datagram = request;
            }
            ::sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&host),
                     sizeof host);
        }
        sent_ += sent - before;
        // One that cannot keep up sends without a pause, and checks the time between batches.
        if (sent == due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(socket);
}

}  // namespace tl
