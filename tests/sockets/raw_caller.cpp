#include "sockets/raw_caller.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "platform/address_proof.h"
#include "platform/desktop/enet_wire.h"
#include "sockets/connect_command.h"

namespace tl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestDatagram = 1400;
constexpr std::uint32_t kPiecesInAMessage = 100;
// Of a datagram in the connection's session: with the time sent, and the checksum.
constexpr std::size_t kHeaderSize = sizeof(ENetProtocolHeader) + sizeof(enet_uint32);

template <typename Command>
void Append(std::string& bytes, const Command& command) {
    bytes.append(reinterpret_cast<const char*>(&command), sizeof command);
}

// ENet's first command in a datagram from the host, as it travels, and the time sent, if the datagram bears one.
struct FromTheHost {
    int kind;
    ENetProtocol command;
    std::optional<enet_uint16> sentTime;
};

std::optional<FromTheHost> Read(std::span<const enet_uint8> datagram) {
    const std::optional<DatagramHeader> header = ReadHeader(datagram);
    if (!header || datagram.size() < header->size + sizeof(ENetProtocolCommandHeader)) return std::nullopt;
    FromTheHost heard{};
    std::memcpy(&heard.command, datagram.data() + header->size,
                std::min(sizeof heard.command, datagram.size() - header->size));
    heard.kind = heard.command.header.command & ENET_PROTOCOL_COMMAND_MASK;
    if (header->size == kHeaderSize) {
        heard.sentTime.emplace();
        std::memcpy(&*heard.sentTime, datagram.data() + sizeof(enet_uint16), sizeof(enet_uint16));
    }
    return heard;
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
    SendCall(call, AddressProof::kNone);
    bool hasProved = false;
    std::array<enet_uint8, kLongestDatagram> answer{};
    for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
        pollfd watched{socket_, POLLIN, 0};
        if (::poll(&watched, 1, 10) <= 0) continue;
        const auto size = ::recv(socket_, answer.data(), answer.size(), 0);
        if (size < 0) continue;
        const std::span<const enet_uint8> datagram(answer.data(), static_cast<std::size_t>(size));
        wasAnswered_ = true;
        if (const std::optional<ProofOfAddress> proof = ReadProofDatagram(datagram)) {
            // As the transport's client does, it calls anew with a number of its own, bearing the proof.
            if (hasProved || proof->callNumber != htonl(callNumber_)) continue;
            hasProved = true;
            ++callNumber_;
            for (int i = 0; i < call.times; ++i) SendCall(call, proof->proof);
            continue;
        }
        const std::optional<FromTheHost> heard = Read(datagram);
        if (heard && heard->kind == ENET_PROTOCOL_COMMAND_DISCONNECT) {
            refusal_ = ntohl(heard->command.disconnect.data);
            return false;
        }
        if (!heard || heard->kind != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT || !heard->sentTime) continue;
        hostsPlace_ = ntohs(heard->command.verifyConnect.outgoingPeerID);
        session_ = heard->command.verifyConnect.outgoingSessionID;
        ENetProtocolAcknowledge acknowledge{};
        acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
        acknowledge.header.channelID = 0xFF;
        acknowledge.receivedReliableSequenceNumber = heard->command.header.reliableSequenceNumber;
        acknowledge.receivedSentTime = *heard->sentTime;
        std::string bytes;
        Append(bytes, acknowledge);
        SendInSession(bytes);
        return true;
    }
    return false;
}

std::optional<std::uint32_t> HandMadeCaller::FarewellSoFar() {
    std::array<enet_uint8, kLongestDatagram> answer{};
    for (ssize_t size = 0; (size = ::recv(socket_, answer.data(), answer.size(), MSG_DONTWAIT)) >= 0;) {
        const std::optional<FromTheHost> heard = Read({answer.data(), static_cast<std::size_t>(size)});
        if (heard && heard->kind == ENET_PROTOCOL_COMMAND_DISCONNECT) farewell_ = ntohl(heard->command.disconnect.data);
    }
    return farewell_;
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
            packed.size() + command.size() > kLongestDatagram - kHeaderSize) {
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
// that asks for an answer from a datagram without one. Signed for the connection, whose number is the call's.
void HandMadeCaller::SendInSession(const std::string& commands) const {
    SendDatagram(Datagram(PeerId(hostsPlace_, session_), commands, htonl(callNumber_)));
}

void HandMadeCaller::SendCall(const Call& call, std::uint32_t proof) const {
    const int compressed = call.isMarkedCompressed ? ENET_PROTOCOL_HEADER_FLAG_COMPRESSED : 0;
    SendDatagram(
        CallDatagram(ConnectCommand(callNumber_, call.channels, proof), static_cast<std::uint16_t>(compressed)));
}

void HandMadeCaller::SendDatagram(const std::string& datagram) const {
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(port_);
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
}

}  // namespace tl
