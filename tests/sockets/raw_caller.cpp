#include "sockets/raw_caller.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

#include "sockets/connect_command.h"

namespace tl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestDatagram = 1400;
constexpr std::uint32_t kPiecesInAMessage = 100;

template <typename Command>
void Append(std::string& bytes, const Command& command) {
    bytes.append(reinterpret_cast<const char*>(&command), sizeof command);
}

}  // namespace

HandMadeCaller::HandMadeCaller(std::string_view machine, std::uint16_t port)
    : socket_(::socket(AF_INET, SOCK_DGRAM, 0)), port_(port) {
    sockaddr_in here{};
    here.sin_family = AF_INET;
    ::inet_pton(AF_INET, std::string(machine).c_str(), &here.sin_addr);
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&here), sizeof here);
}

HandMadeCaller::~HandMadeCaller() {
    ::close(socket_);
}

bool HandMadeCaller::Connect(const Call& call) {
    const ENetProtocolConnect connect = ConnectCommand(0x5EA7, call.channels);
    std::string request;
    const int compressed = call.isMarkedCompressed ? ENET_PROTOCOL_HEADER_FLAG_COMPRESSED : 0;
    const std::uint16_t unplaced = htons(static_cast<std::uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID | compressed));
    Append(request, unplaced);
    Append(request, connect);
    for (int i = 0; i < call.times; ++i) SendDatagram(request);

    std::array<char, kLongestDatagram> answer{};
    for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
        pollfd watched{socket_, POLLIN, 0};
        if (::poll(&watched, 1, 10) <= 0) continue;
        const auto size = ::recv(socket_, answer.data(), answer.size(), 0);
        std::uint16_t peerId = 0;
        if (size < static_cast<ssize_t>(sizeof peerId + sizeof(ENetProtocolDisconnect))) continue;
        std::memcpy(&peerId, answer.data(), sizeof peerId);
        const bool hasSentTime = (ntohs(peerId) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
        const std::size_t headerSize = hasSentTime ? sizeof(ENetProtocolHeader) : sizeof peerId;
        ENetProtocol command{};
        std::memcpy(&command, answer.data() + headerSize,
                    std::min(sizeof command, static_cast<std::size_t>(size) - headerSize));
        const int kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        if (kind == ENET_PROTOCOL_COMMAND_DISCONNECT) {
            refusal_ = ntohl(command.disconnect.data);
            return false;
        }
        if (kind != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT || !hasSentTime) continue;
        hostsPlace_ = ntohs(command.verifyConnect.outgoingPeerID);
        session_ = command.verifyConnect.outgoingSessionID;
        ENetProtocolAcknowledge acknowledge{};
        acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
        acknowledge.header.channelID = 0xFF;
        acknowledge.receivedReliableSequenceNumber = command.header.reliableSequenceNumber;
        std::memcpy(&acknowledge.receivedSentTime, answer.data() + sizeof peerId, sizeof acknowledge.receivedSentTime);
        std::string bytes;
        Append(bytes, acknowledge);
        SendInSession(bytes);
        return true;
    }
    return false;
}

void HandMadeCaller::SendFirstPieces(int count, std::uint32_t length) {
    std::vector<std::string> commands;
    for (int i = 0; i < count; ++i, ++nextSequence_) {
        ENetProtocolSendFragment piece{};
        piece.header.command = int{ENET_PROTOCOL_COMMAND_SEND_FRAGMENT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        piece.header.channelID = 0;
        piece.header.reliableSequenceNumber = htons(nextSequence_);
        piece.startSequenceNumber = htons(nextSequence_);
        piece.dataLength = htons(1);
        piece.fragmentCount = htonl(kPiecesInAMessage);
        piece.totalLength = htonl(length);
        Append(commands.emplace_back(), piece);
        commands.back() += '.';
    }
    SendPacked(commands);
}

void HandMadeCaller::SendEarlyEmptyMessages(int count) {
    std::vector<std::string> commands;
    for (int i = 0; i < count; ++i) {
        ENetProtocolSendReliable message{};
        message.header.command = int{ENET_PROTOCOL_COMMAND_SEND_RELIABLE} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        message.header.channelID = 0;
        message.header.reliableSequenceNumber = htons(static_cast<std::uint16_t>(nextSequence_ + 1 + i));
        Append(commands.emplace_back(), message);
    }
    SendPacked(commands);
}

// As many to a datagram as fit, up to the most that the transport's own sender puts in one.
void HandMadeCaller::SendPacked(const std::vector<std::string>& commands) const {
    std::string packed;
    int inIt = 0;
    for (const std::string& command : commands) {
        if (inIt == ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS ||
            packed.size() + command.size() > kLongestDatagram - sizeof(ENetProtocolHeader)) {
            SendInSession(packed);
            packed.clear();
            inIt = 0;
        }
        packed += command;
        ++inIt;
    }
    if (!packed.empty()) SendInSession(packed);
}

// After a header of the place that the host gave, in its session, with a time: the host takes only the first command
// that asks for an answer from a datagram without one.
void HandMadeCaller::SendInSession(const std::string& commands) const {
    ENetProtocolHeader header{};
    header.peerID = htons(static_cast<std::uint16_t>(hostsPlace_ | (session_ << ENET_PROTOCOL_HEADER_SESSION_SHIFT) |
                                                     ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
    std::string datagram;
    Append(datagram, header);
    SendDatagram(datagram + commands);
}

void HandMadeCaller::SendDatagram(const std::string& datagram) const {
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port_);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
}

}  // namespace tl
