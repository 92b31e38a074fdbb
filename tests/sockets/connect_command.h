#pragma once

#include <arpa/inet.h>
#include <enet/protocol.h>

#include <cstdint>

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

}  // namespace tl
