#pragma once

#include <enet/enet.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/message_transport.h"

namespace tl {

// What the transport reads of a datagram before ENet does, and the two datagrams that it makes by hand.
//
// Both ends sign every datagram with ENet's checksum, which ENet works out with the connection's number in its place,
// the number that the caller drew at random for its call. That number travels only between the two ends, in their
// handshake, so nobody else can make a datagram that either end takes as the other's, whatever it guesses of the
// places and sessions that ENet numbers in a few bits: a sender can only ever speak for an address that it receives
// at. A call bears no number yet, and is signed with none.

// ENet's own numbers, as the transport names them.
constexpr enet_uint16 kNoPlace = ENET_PROTOCOL_MAXIMUM_PEER_ID;  // a caller's, until the host has given it a place
constexpr enet_uint8 kNoChannel = 0xFF;                          // of ENet's commands that belong to no channel
// The session of a datagram to a caller that has not yet heard the host's answer: ENet does not read it then.
constexpr enet_uint8 kUnreadSession = 0;

// Makes `host` sign and check every datagram as the transport does, and draw its numbers at random.
void SignDatagrams(ENetHost& host);

struct DatagramHeader {
    std::uint16_t place = kNoPlace;  // the receiver's place for the sender
    std::uint8_t session = 0;
    bool isCompressed = false;
    std::size_t size = 0;  // with the time, if it is sent, and the checksum
};

// A datagram too short for its header has none.
std::optional<DatagramHeader> ReadHeader(std::span<const enet_uint8> datagram);

// A lawful call: ENet's command to connect, for as many channels as ENet can number, signed as a call is. The number
// of the connection, `connectID`, and the proof, `data`, are as they travel.
std::optional<ENetProtocolConnect> ReadCall(std::span<const enet_uint8> datagram, const DatagramHeader& header);

// How many commands ENet would set up for the datagram.
std::size_t CommandsIn(std::span<const enet_uint8> datagram, std::size_t headerSize);

// The host's answer to a call that bears no proof of its address, with the call's own number, so that only the
// caller that made the call takes it. ENet itself reads no such command: a game that knows nothing of proofs drops it.
struct ProofOfAddress {
    enet_uint32 callNumber = 0;  // as it travels
    std::uint32_t proof = 0;
};
using ProofDatagram = std::array<enet_uint8, 12>;
ProofDatagram MakeProofDatagram(const ProofOfAddress& proof);
std::optional<ProofOfAddress> ReadProofDatagram(std::span<const enet_uint8> datagram);

// A farewell to a caller that the host turns away without giving it a place: ENet's caller takes it as the end of its
// call. `callersPlace` is the caller's place for the host, and `callNumber` its call's, as they travel.
using FarewellDatagram = std::array<enet_uint8, 14>;
FarewellDatagram MakeFarewellDatagram(enet_uint16 callersPlace, enet_uint32 callNumber, Farewell farewell);

// Signs a datagram made by hand, whose header of `headerSize` bytes ends in the checksum, as ENet would for the
// connection numbered `connectionNumber` (as it travels), or for a call with none.
void Sign(std::span<enet_uint8> datagram, std::size_t headerSize, enet_uint32 connectionNumber);

}  // namespace tl
