#pragma once

#include <array>
#include <cstdint>

namespace tl {

// What a caller shows to prove that it receives what is sent to its address: a value that the host made for that
// address and port a few seconds before, and that only the host can make or check, since it is a keyed hash under a
// secret drawn as the host opens. A call that bears none is answered with one, by one datagram no larger than the
// call, and the host keeps nothing of it; so a sender that never reads what comes to the address that it names can
// never show one, however many calls it sends. The proof is bound to the address and port and to the time that it
// was made, so that one shown from elsewhere, or later, proves nothing.
class AddressProof {
public:
    using Machine = std::uint32_t;  // the address as it travels
    using Milliseconds = std::int64_t;
    using Secret = std::array<std::uint8_t, 16>;

    // A proof is made for the span of time that `now` falls in, and is good in that span and the next: for
    // kSpan to twice that. A caller far away shows it one round trip after its first call, and one whose call
    // again is lost shows the same proof as it sends the call again, ENet's way, within that.
    static constexpr Milliseconds kSpan = 4000;
    // No proof is 0, so that a call that bears nothing bears no proof.
    static constexpr std::uint32_t kNone = 0;

    AddressProof();  // under a secret drawn at random
    explicit AddressProof(const Secret& secret);

    std::uint32_t For(Machine machine, std::uint16_t port, Milliseconds now) const;
    bool Proves(std::uint32_t proof, Machine machine, std::uint16_t port, Milliseconds now) const;

private:
    std::uint32_t ForSpan(Machine machine, std::uint16_t port, std::int64_t span) const;

    Secret secret_;
};

}  // namespace tl
