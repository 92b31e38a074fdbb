/*
 * Makes and checks short proofs that tie a machine and port to a span of time. A proof is a keyed
 * hash of the three, so nothing is stored for each address, and only an object with the same
 * secret can check it.
 */
#include "platform/address_proof.h"

#include <sodium.h>

#include <cstring>

namespace tl {
namespace {

// Rounds down for negative times too. With a span of 10, -1 falls into span -1, where plain
// division would give 0 and make span 0 twice as long.
std::int64_t SpanOf(AddressProof::Milliseconds now) {
    return now >= 0 ? now / AddressProof::kSpan : (now - AddressProof::kSpan + 1) / AddressProof::kSpan;
}

}  // namespace

AddressProof::AddressProof() {
    static_assert(sizeof(Secret) == crypto_shorthash_KEYBYTES);
    [[maybe_unused]] const int ready = sodium_init();
    randombytes_buf(secret_.data(), secret_.size());
}

AddressProof::AddressProof(const Secret& secret) : secret_(secret) {
    [[maybe_unused]] const int ready = sodium_init();
}

std::uint32_t AddressProof::For(Machine machine, std::uint16_t port, Milliseconds now) const {
    return ForSpan(machine, port, SpanOf(now));
}

bool AddressProof::Proves(std::uint32_t proof, Machine machine, std::uint16_t port, Milliseconds now) const {
    const std::int64_t span = SpanOf(now);
    // The span before counts as well, so a proof made just before a span ends does not expire at
    // once.
    return proof != kNone && (proof == ForSpan(machine, port, span) || proof == ForSpan(machine, port, span - 1));
}

std::uint32_t AddressProof::ForSpan(Machine machine, std::uint16_t port, std::int64_t span) const {
    std::array<unsigned char, sizeof machine + sizeof port + sizeof span> message{};
    std::memcpy(message.data(), &machine, sizeof machine);
    std::memcpy(message.data() + sizeof machine, &port, sizeof port);
    std::memcpy(message.data() + sizeof machine + sizeof port, &span, sizeof span);
    std::array<unsigned char, crypto_shorthash_BYTES> hash{};
    crypto_shorthash(hash.data(), message.data(), message.size(), secret_.data());
    std::uint32_t proof = 0;
    std::memcpy(&proof, hash.data(), sizeof proof);
    // Proves refuses kNone, so a hash that happens to equal it is replaced.
    return proof == kNone ? 1 : proof;
}

}  // namespace tl
