#pragma once

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/desktop/enet_wire.h"

namespace tl {

// The command with which the transport's own client asks for a connection, as it travels: the first that any caller
// sends, in a datagram with no place yet. A call that bears a proof of the caller's address bears it in `data`.
inline ENetProtocolConnect ConnectCommand(std::uint32_t connectId, std::uint32_t channels = 1,
                                          std::uint32_t proof = 0) {
    ENetProtocolConnect connect{};
    connect.header.command = int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    connect.header.channelID = 0xFF;
    connect.header.reliableSequenceNumber = htons(1);
    connect.incomingSessionID = 0xFF;
    connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(1400);
    connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    connect.channelCount = htonl(channels);
    connect.packetThrottleInterval = htonl(5000);
    connect.packetThrottleAcceleration = htonl(2);
    connect.packetThrottleDeceleration = htonl(2);
    connect.connectID = htonl(connectId);
    connect.data = htonl(proof);
    return connect;
}

// ENet's first two bytes of a datagram: the receiver's place for the sender, and the session, with a time sent.
inline std::uint16_t PeerId(std::uint16_t place, std::uint8_t session, std::uint16_t flags = 0) {
    return static_cast<std::uint16_t>(place | session << ENET_PROTOCOL_HEADER_SESSION_SHIFT | flags |
                                      ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
}

// A whole datagram of ENet's `commands`: a header with `peerId`, the time sent and the checksum, signed as ENet signs
// it for the connection numbered `connectionNumber` (as it travels), or for a call, with none.
inline std::string Datagram(std::uint16_t peerId, std::string_view commands, std::uint32_t connectionNumber = 0,
                            std::uint16_t sentTime = 0) {
    ENetProtocolHeader header{};
    header.peerID = htons(peerId);
    header.sentTime = htons(sentTime);
    constexpr std::size_t kHeaderSize = sizeof header + sizeof(enet_uint32);
    std::string datagram(kHeaderSize, '\0');
    std::memcpy(datagram.data(), &header, sizeof header);
    datagram += commands;
    Sign(std::span(reinterpret_cast<enet_uint8*>(datagram.data()), datagram.size()), kHeaderSize, connectionNumber);
    return datagram;
}

template <typename Command>
std::string_view BytesOf(const Command& command) {
    return {reinterpret_cast<const char*>(&command), sizeof command};
}

// A whole datagram that asks for a connection, signed as a call is: the header of one from a caller with no place
// yet, and the command.
inline std::string CallDatagram(const ENetProtocolConnect& connect, std::uint16_t flags = 0) {
    return Datagram(PeerId(kNoPlace, 0, flags), BytesOf(connect));
}

// Sends the datagram to `host` in the name of `machine`, any of the loopback's 127.x.y.z, from a socket bound to any
// address: every one of them is this machine's own, so no privilege is needed.
inline void SendInTheNameOf(int socket, const sockaddr_in& host, const std::string& datagram, in_addr_t machine) {
    iovec bytes{const_cast<char*>(datagram.data()), datagram.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))]{};
    msghdr message{};
    message.msg_name = const_cast<sockaddr_in*>(&host);
    message.msg_namelen = sizeof host;
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* const from = CMSG_FIRSTHDR(&message);
    from->cmsg_level = IPPROTO_IP;
    from->cmsg_type = IP_PKTINFO;
    from->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_spec_dst.s_addr = machine;
    std::memcpy(CMSG_DATA(from), &info, sizeof info);
    ::sendmsg(socket, &message, 0);
}

}  // namespace tl
