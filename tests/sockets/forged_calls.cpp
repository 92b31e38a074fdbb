#include "sockets/forged_calls.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "sockets/connect_command.h"

namespace tl {
namespace {

using Clock = std::chrono::steady_clock;

// The ports that the calls come from, each on every address.
constexpr int kPorts = 64;
constexpr std::int64_t kMostInABatch = 1'000;

struct Address {
    in_addr_t machine;
    std::size_t socket;
};

// The joiner's machine as it has it, and the others from 127.1.0.1 on.
Address AddressOf(int index, const ForgedCalls::Shape& shape) {
    if (shape.joinersMachineEvery != 0 && index % shape.joinersMachineEvery == 0) {
        return {htonl(INADDR_LOOPBACK), static_cast<std::size_t>(index / shape.joinersMachineEvery % kPorts)};
    }
    const int machines = shape.machines == 0 ? shape.addresses : shape.machines;
    return {htonl((127U << 24 | 1U << 16) + 1 + static_cast<std::uint32_t>(index % machines)),
            static_cast<std::size_t>(index / machines % kPorts)};
}

}  // namespace

ForgedCalls::ForgedCalls(std::uint16_t port, Shape shape)
    : shape_(shape), thread_([this, port](const std::stop_token& stop) { Send(stop, port); }) {}

ForgedCalls::~ForgedCalls() = default;

void ForgedCalls::Send(const std::stop_token& stop, std::uint16_t port) {
    // Bound to any address, a socket sends from whichever of this machine's it is told to.
    std::vector<int> sockets;
    for (int i = 0; i < kPorts; ++i) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in anywhere{};
        anywhere.sin_family = AF_INET;
        if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&anywhere), sizeof anywhere) == 0) {
            sockets.push_back(socket);
        } else if (socket >= 0) {
            ::close(socket);
        }
    }
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::mt19937 random(1);
    const auto start = Clock::now();
    const auto end = start + shape_.lasting;
    std::int64_t sent = 0;
    for (auto now = start; now < end && !stop.stop_requested() && !sockets.empty(); now = Clock::now()) {
        const std::int64_t due = shape_.callsASecond *
                                 std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() / 1'000'000;
        const std::int64_t before = sent;
        for (const std::int64_t batchEnd = std::min(due, before + kMostInABatch); sent < batchEnd; ++sent) {
            const std::string call = CallDatagram(ConnectCommand(static_cast<std::uint32_t>(sent) * 2'654'435'761U));
            const Address address = AddressOf(static_cast<int>(random() % shape_.addresses), shape_);
            SendInTheNameOf(sockets[address.socket % sockets.size()], host, call, address.machine);
        }
        sent_ = sent;
        // One that cannot keep up sends without a pause, and checks the time between batches.
        if (sent == due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const int socket : sockets) ::close(socket);
}

}  // namespace tl
