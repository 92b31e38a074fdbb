/*
 * Checks for how long, and for whom, a proof of address holds. A proof is a 32-bit number made
 * from a machine, a port and a time under a host's secret, and it should hold only for that
 * machine and port, in the span of time it was made in and the next. The first test walks the
 * edges of these rules; the second tries many wrong numbers and senders.
 */
#include "platform/address_proof.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>

namespace tl {
namespace {

using Milliseconds = AddressProof::Milliseconds;

constexpr AddressProof::Secret kSecret{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
constexpr AddressProof::Secret kOtherSecret{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5};
constexpr AddressProof::Machine kMachine = 0x0100'007F;  // 127.0.0.1 as it travels
constexpr std::uint16_t kPort = 47611;
constexpr Milliseconds kSpan = AddressProof::kSpan;
// A time in the middle of a span.
constexpr Milliseconds kMade = 10 * kSpan + kSpan / 3;

TEST(AddressProof, TableOfExpiryAndBinding) {
    const AddressProof proof(kSecret);
    const AddressProof otherHost(kOtherSecret);
    // Made a third of the way into span 10, it holds until 12 * kSpan - 1, the last moment of span
    // 11.
    const std::uint32_t made = proof.For(kMachine, kPort, kMade);
    const struct {
        std::string_view name;
        std::uint32_t shown;
        AddressProof::Machine machine;
        std::uint16_t port;
        // Spans are counted by rounding down, below zero too: a proof made at -1 belongs to span
        // -1 and ends with span 0. Rounding towards zero would put it in span 0 and let it last a
        // span longer.
        Milliseconds now;
        bool proves;
        const AddressProof* host;
    } cases[] = {
        {"as soon as it is made", made, kMachine, kPort, kMade, true, &proof},
        {"at the end of its span", made, kMachine, kPort, 11 * kSpan - 1, true, &proof},
        {"through the next span", made, kMachine, kPort, 12 * kSpan - 1, true, &proof},
        {"after the next span", made, kMachine, kPort, 12 * kSpan, false, &proof},
        {"before its span", made, kMachine, kPort, 10 * kSpan - 1, false, &proof},
        {"made in the span before", proof.For(kMachine, kPort, kMade - kSpan), kMachine, kPort, kMade, true, &proof},
        {"made two spans before", proof.For(kMachine, kPort, kMade - 2 * kSpan), kMachine, kPort, kMade, false, &proof},
        {"made a moment before the clock's zero, at the end of the next span", proof.For(kMachine, kPort, -1), kMachine,
         kPort, kSpan - 1, true, &proof},
        {"made a moment before the clock's zero, after the next span", proof.For(kMachine, kPort, -1), kMachine, kPort,
         kSpan, false, &proof},
        {"from another machine", made, kMachine + 1, kPort, kMade, false, &proof},
        {"from another port", made, kMachine, 1024, kMade, false, &proof},
        {"from a neighbour's port", made, kMachine, kPort + 1, kMade, false, &proof},
        {"under another secret", made, kMachine, kPort, kMade, false, &otherHost},
        {"0", AddressProof::kNone, kMachine, kPort, kMade, false, &proof},
    };
    for (const auto& [name, shown, machine, port, now, proves, host] : cases) {
        EXPECT_EQ(host->Proves(shown, machine, port, now), proves) << name;
    }
}

// A sender that never reads what comes to the address that it names can only guess, or show a proof that was sent
// elsewhere or before.
TEST(AddressProof, NoGuessNorReplayProves) {
    const AddressProof proof(kSecret);
    const std::uint32_t real = proof.For(kMachine, kPort, kMade);
    // Still good at kMade, so two numbers prove at that time, and a guess that hits either is not
    // counted.
    const std::uint32_t before = proof.For(kMachine, kPort, kMade - kSpan);
    // A fixed seed, so that each run tries the same million numbers.
    std::mt19937 guesses(1);
    int proving = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint32_t guess = guesses();
        if (guess != real && guess != before && proof.Proves(guess, kMachine, kPort, kMade)) ++proving;
    }
    EXPECT_EQ(proving, 0) << "guesses";

    // The real proof, shown from every other port of its machine and from as many other machines.
    for (std::uint32_t other = 0; other < 65536; ++other) {
        // The counter is wider than a port, as one of 16 bits would wrap from 65535 to 0 and never
        // end the loop.
        const auto port = static_cast<std::uint16_t>(other);
        if (port != kPort && proof.Proves(real, kMachine, port, kMade)) ++proving;
        if (other != kMachine && proof.Proves(real, other, kPort, kMade)) ++proving;
    }
    EXPECT_EQ(proving, 0) << "replayed from elsewhere";
    EXPECT_FALSE(proof.Proves(real, kMachine, kPort, kMade + 2 * kSpan)) << "replayed after its time";
}

}  // namespace
}  // namespace tl
