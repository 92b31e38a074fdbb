/*
 * Reads and builds raw ENet datagrams as byte spans, keeping no state of its own between calls.
 * ReadHeader comes first, because its size and place are what ReadCall needs, and CommandsIn
 * starts counting where that header ends. The two builders return finished arrays: the farewell
 * passes through Sign last, while the proof carries no checksum. Fields are swapped from network
 * order only where their value is used, so call numbers pass through untouched.
 */
#include "platform/desktop/enet_wire.h"

#include <arpa/inet.h>
#include <sodium.h>

#include <cstring>

namespace tl {
namespace {

// Past ENet's own commands, which it reads no further than.
constexpr enet_uint8 kProveYourAddress = ENET_PROTOCOL_COMMAND_COUNT + 1;
constexpr std::size_t kChecksumSize = sizeof(enet_uint32);

// Copies instead of casting, since `at` may be misaligned for Value. Neither this nor Write checks
// bounds: callers do so first.
template <typename Value>
Value Read(std::span<const enet_uint8> bytes, std::size_t at) {
    Value value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

template <typename Value>
void Write(std::span<enet_uint8> bytes, std::size_t at, const Value& value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

enet_uint32 ChecksumOf(std::span<const enet_uint8> datagram) {
    // ENetBuffer wants a mutable pointer, but the checksum only reads through it.
    const ENetBuffer buffer{const_cast<enet_uint8*>(datagram.data()), datagram.size()};
    return enet_crc32(&buffer, 1);
}

}  // namespace

void SignDatagrams(ENetHost& host) {
    // libsodium asks to be initialised before its other functions are used, so this precedes the
    // random draw.
    [[maybe_unused]] const int ready = sodium_init();
    host.checksum = enet_crc32;
    host.randomSeed = randombytes_random();
}

std::optional<DatagramHeader> ReadHeader(std::span<const enet_uint8> datagram) {
    if (datagram.size() < sizeof(enet_uint16)) return std::nullopt;
    const std::uint16_t peerId = ntohs(Read<enet_uint16>(datagram, 0));
    DatagramHeader header;
    // One 16-bit word holds the flags, session and place: 0x8FFF gives place 0xFFF, session 0, not
    // compressed, with a sent time.
    header.place = peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    header.session =
        static_cast<std::uint8_t>((peerId & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    header.isCompressed = (peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0;
    const bool hasSentTime = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    header.size = (hasSentTime ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16)) + kChecksumSize;
    // The first check covers only the two bytes just read. With a sent time the header takes 4 + 4
    // = 8 bytes, without one 2 + 4 = 6.
    if (datagram.size() < header.size) return std::nullopt;
    return header;
}

std::optional<ENetProtocolConnect> ReadCall(std::span<const enet_uint8> datagram, const DatagramHeader& header) {
    // A compressed body can't be read in place as a command, so it is refused before the copy.
    if (header.place != kNoPlace || header.isCompressed ||
        datagram.size() < header.size + sizeof(ENetProtocolConnect)) {
        return std::nullopt;
    }
    const auto call = Read<ENetProtocolConnect>(datagram, header.size);
    // The mask drops the flag bits that share the byte with the command's kind.
    if ((call.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    const enet_uint32 channels = ntohl(call.channelCount);
    if (channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        return std::nullopt;
    }
    // As ENet checks it, with no connection's number in the checksum's place.
    const std::size_t checksumAt = header.size - kChecksumSize;
    const auto checksum = Read<enet_uint32>(datagram, checksumAt);
    enet_uint32 noNumber = 0;
    // The checksum runs over three pieces as if they were one run of bytes, with zero standing
    // where the checksum lies, so the received datagram stays unchanged.
    const std::array<ENetBuffer, 3> parts{{
        {const_cast<enet_uint8*>(datagram.data()), checksumAt},
        {&noNumber, kChecksumSize},
        {const_cast<enet_uint8*>(datagram.data()) + header.size, datagram.size() - header.size},
    }};
    if (enet_crc32(parts.data(), parts.size()) != checksum) return std::nullopt;
    return call;
}

// ENet reads no further than a command that it does not know, and knows the size of no other.
std::size_t CommandsIn(std::span<const enet_uint8> datagram, std::size_t headerSize) {
    std::size_t count = 0;
    // With an 8-byte header, a 4-byte ping moves `at` to 12, and a reliable send of 6 bytes plus
    // 10 of data moves it to 28: two commands. A break skips the increment, so the command that
    // stops the walk isn't counted.
    for (std::size_t at = headerSize; at + sizeof(ENetProtocolCommandHeader) <= datagram.size(); ++count) {
        const int kind = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        if (kind >= ENET_PROTOCOL_COMMAND_COUNT) break;
        const std::size_t commandSize = enet_protocol_command_size(static_cast<enet_uint8>(kind));
        // A size of zero would never move `at` forward, and the other two tests keep the copy
        // below within both buffers.
        if (commandSize == 0 || commandSize > sizeof(ENetProtocol) || at + commandSize > datagram.size()) break;
        ENetProtocol command{};
        std::memcpy(&command, datagram.data() + at, commandSize);
        at += commandSize;
        if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) at += ntohs(command.sendReliable.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) at += ntohs(command.sendUnreliable.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) at += ntohs(command.sendUnsequenced.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            at += ntohs(command.sendFragment.dataLength);
        }
    }
    return count;
}

// A header with no place and no time, so that a game that knows nothing of proofs drops it unsigned; then a command of
// ENet's shape, and the call's number and the proof.
struct ProofLayout {
    enet_uint16 peerId;
    enet_uint8 command;
    enet_uint8 channel;
    enet_uint32 callNumber;
    enet_uint32 proof;
} ENET_PACKED;
// Packing keeps the fields at 2 + 1 + 1 + 4 + 4 = 12 bytes; padding would change what travels.
static_assert(sizeof(ProofLayout) == std::tuple_size_v<ProofDatagram>);

ProofDatagram MakeProofDatagram(const ProofOfAddress& proof) {
    const ProofLayout layout{htons(kNoPlace), kProveYourAddress, kNoChannel, proof.callNumber, htonl(proof.proof)};
    ProofDatagram datagram{};
    Write(std::span<enet_uint8>(datagram), 0, layout);
    return datagram;
}

// Checks the shape only. The caller must still compare the returned callNumber with its own
// call's.
std::optional<ProofOfAddress> ReadProofDatagram(std::span<const enet_uint8> datagram) {
    if (datagram.size() != sizeof(ProofLayout)) return std::nullopt;
    const auto layout = Read<ProofLayout>(datagram, 0);
    if (ntohs(layout.peerId) != kNoPlace || layout.command != kProveYourAddress || layout.channel != kNoChannel) {
        return std::nullopt;
    }
    return ProofOfAddress{layout.callNumber, ntohl(layout.proof)};
}

FarewellDatagram MakeFarewellDatagram(enet_uint16 callersPlace, enet_uint32 callNumber, Farewell farewell) {
    constexpr std::size_t kHeaderSize = sizeof(enet_uint16) + kChecksumSize;
    static_assert(std::tuple_size_v<FarewellDatagram> == kHeaderSize + sizeof(ENetProtocolDisconnect));
    FarewellDatagram datagram{};
    // The shift binds before the `|`, and both flag bits stay clear provided the place fits its
    // own bits, so the header has no time and takes 6 bytes.
    Write<enet_uint16>(
        datagram, 0,
        htons(static_cast<enet_uint16>(callersPlace | kUnreadSession << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
    ENetProtocolDisconnect disconnect{};
    disconnect.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT;
    disconnect.header.channelID = kNoChannel;
    disconnect.data = htonl(static_cast<enet_uint32>(farewell));
    Write(std::span<enet_uint8>(datagram), kHeaderSize, disconnect);
    // Signing comes last because the checksum covers the command too; any later write would
    // invalidate it.
    Sign(datagram, kHeaderSize, callNumber);
    return datagram;
}

// The number must be in place while the checksum is worked out, which then overwrites it.
// `headerSize` must be at least the checksum's 4 bytes, or the subtraction wraps.
void Sign(std::span<enet_uint8> datagram, std::size_t headerSize, enet_uint32 connectionNumber) {
    Write<enet_uint32>(datagram, headerSize - kChecksumSize, connectionNumber);
    Write<enet_uint32>(datagram, headerSize - kChecksumSize, ChecksumOf(datagram));
}

}  // namespace tl
