#pragma once

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace tl {

// The command with which the transport's own client asks for a connection, as it travels: the first that any caller
// sends, in a datagram with no place yet.
inline ENetProtocolConnect ConnectCommand(std::uint32_t connectId, std::uint32_t channels = 1) {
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
    return connect;
}

// A whole datagram that asks for a connection: the header of one from a caller with no place yet, and the command.
inline std::string CallDatagram(const ENetProtocolConnect& connect) {
    ENetProtocolHeader header{};
    header.peerID = htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
    std::string call(sizeof header + sizeof connect, '\0');
    std::memcpy(call.data(), &header, sizeof header);
    std::memcpy(call.data() + sizeof header, &connect, sizeof connect);
    return call;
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
