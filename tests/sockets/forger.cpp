#include "sockets/forger.h"

#include <enet/enet.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/message_transport.h"
#include "sockets/connect_command.h"

namespace tl {
namespace {

constexpr int kSessions = 4;  // all that ENet numbers
constexpr int kPlaces = 64;   // as many as the host has
// Between a round's calls and their acknowledgements, for the host to answer the calls first.
constexpr auto kAnswering = std::chrono::milliseconds(20);
constexpr auto kBetweenRounds = std::chrono::milliseconds(200);
// The host's first reliable command to a caller.
constexpr std::uint16_t kAnswersNumber = 1;

sockaddr_in At(const SocketName& name) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(name.port);
    address.sin_addr.s_addr = name.machine;
    return address;
}

std::uint32_t Guess() {
    static thread_local std::mt19937 random(std::random_device{}());
    return random();
}

std::string Acknowledgement(std::uint16_t number, std::uint16_t sentTime) {
    ENetProtocolAcknowledge acknowledge{};
    acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    acknowledge.header.channelID = kNoChannel;
    acknowledge.receivedReliableSequenceNumber = htons(number);
    acknowledge.receivedSentTime = htons(sentTime);
    return std::string(BytesOf(acknowledge));
}

}  // namespace

Forger::Forger() : socket_(::socket(AF_INET, SOCK_RAW, IPPROTO_UDP)) {}

Forger::~Forger() {
    if (socket_ >= 0) ::close(socket_);
}

// A raw socket sends what comes after the datagram's address: the ports, the length, and no checksum, which a
// datagram over IPv4 may go without.
void Forger::Send(const SocketName& from, const SocketName& to, const std::string& datagram) const {
    udphdr ports{};
    ports.source = htons(from.port);
    ports.dest = htons(to.port);
    ports.len = htons(static_cast<std::uint16_t>(sizeof ports + datagram.size()));
    std::string whole(reinterpret_cast<const char*>(&ports), sizeof ports);
    whole += datagram;
    SendInTheNameOf(socket_, At({to.machine, 0}), whole, from.machine);
}

void Forger::SayFarewells(const SocketName& from, const SocketName& to, int places) const {
    ENetProtocolDisconnect farewell{};
    farewell.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT;
    farewell.header.channelID = kNoChannel;
    farewell.data = htonl(static_cast<std::uint32_t>(Farewell::Left));
    for (int place = 0; place < places; ++place) {
        for (int session = 0; session < kSessions; ++session) {
            const std::string commands =
                Acknowledgement(static_cast<std::uint16_t>(Guess()), 0) + std::string(BytesOf(farewell));
            Send(from, to,
                 Datagram(PeerId(static_cast<std::uint16_t>(place), static_cast<std::uint8_t>(session)), commands,
                          Guess()));
        }
    }
}

BlindHandshakes::BlindHandshakes(std::uint16_t port, Shape shape)
    : shape_(shape), thread_([this, port](const std::stop_token& stop) { Send(stop, port); }) {}

void BlindHandshakes::Send(const std::stop_token& stop, std::uint16_t port) {
    // Bound to any address, a socket sends from whichever of this machine's it is told to, from a port of its own.
    std::vector<int> sockets;
    std::vector<in_addr_t> machines;
    for (int i = 0; i < shape_.addresses; ++i) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in anywhere = At({INADDR_ANY, 0});
        if (socket < 0) continue;
        ::bind(socket, reinterpret_cast<const sockaddr*>(&anywhere), sizeof anywhere);
        sockets.push_back(socket);
        machines.push_back(shape_.areOfTheJoinersMachine
                               ? htonl(INADDR_LOOPBACK)
                               : htonl((127U << 24 | 1U << 16) + 1 + static_cast<std::uint32_t>(i)));
    }
    const sockaddr_in host = At({htonl(INADDR_LOOPBACK), port});
    std::uint32_t number = Guess();
    for (const auto end = std::chrono::steady_clock::now() + shape_.lasting;
         std::chrono::steady_clock::now() < end && !stop.stop_requested();) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            SendInTheNameOf(sockets[i], host, CallDatagram(ConnectCommand(++number)), machines[i]);
        }
        std::this_thread::sleep_for(kAnswering);
        const auto sentTime = static_cast<std::uint16_t>(enet_time_get() - kAnswering.count() / 2);
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            for (int place = 0; place < kPlaces; ++place) {
                for (int session = 0; session < kSessions; ++session) {
                    const std::string datagram =
                        Datagram(PeerId(static_cast<std::uint16_t>(place), static_cast<std::uint8_t>(session)),
                                 Acknowledgement(kAnswersNumber, sentTime), Guess());
                    SendInTheNameOf(sockets[i], host, datagram, machines[i]);
                }
            }
        }
        sent_ += static_cast<std::int64_t>(sockets.size()) * (1 + kPlaces * kSessions);
        ++rounds_;
        std::this_thread::sleep_for(kBetweenRounds);
    }
    for (const int socket : sockets) ::close(socket);
}

std::set<std::uint16_t> DatagramPortsOfThisProgram() {
    std::set<std::string> sockets;
    for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(file.path(), error);
        if (!error) sockets.insert(target.string());
    }
    std::set<std::uint16_t> ports;
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // the names of the columns
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, resends, user, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> resends >> user >> timeout >> inode;
        if (!sockets.contains("socket:[" + inode + "]")) continue;
        ports.insert(static_cast<std::uint16_t>(std::stoul(local.substr(local.find(':') + 1), nullptr, 16)));
    }
    return ports;
}

}  // namespace tl
