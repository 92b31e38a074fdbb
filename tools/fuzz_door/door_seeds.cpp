#include "fuzz_door/door_seeds.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "fuzz_door/door_trial.h"

namespace tl {
namespace {

// Writes an input step by step, in the trial's own terms.
class Script {
public:
    // The caller who wants to play, at its machine's first port.
    static constexpr std::uint8_t kJoiner = 1;
    static constexpr std::uint8_t kFirstPort = 0;

    Script(int places, int mostConnected) {
        bytes_ += static_cast<char>(places - 2);
        bytes_ += static_cast<char>(mostConnected);
    }

    Script& Call(std::uint8_t machine, std::uint8_t port = kFirstPort) { return Put(AtTheDoor::Call, machine, port); }
    // A call answered with a proof, and the call again that bears it.
    Script& Join(std::uint8_t machine, std::uint8_t port = kFirstPort) { return Put(AtTheDoor::Join, machine, port); }
    Script& CallAnew(std::uint8_t machine, std::uint8_t port = kFirstPort) {
        return Put(AtTheDoor::CallAnew, machine, port);
    }
    // A forged number below 0x80; `bearing` as the trial's Forge reads it.
    Script& Forge(std::uint8_t machine, std::uint8_t port, std::uint8_t number, std::uint8_t bearing) {
        return Put(AtTheDoor::Forge, machine, port, number, bearing);
    }
    // Of the callers in their handshakes and the seat, the nth by place.
    Script& EndHandshake(std::uint8_t nth = 0) { return Put(AtTheDoor::HandshakeEnds, nth); }
    // Of the held places, the nth.
    Script& Leave(std::uint8_t nth) { return Put(AtTheDoor::Leave, nth); }
    // Of nobody, the connected callers, those in their handshakes, the seat, and the lowest free place, the nth.
    Script& Seat(std::uint8_t nth) { return Put(AtTheDoor::Seat, nth); }
    Script& SeatTheFirstConnected() { return Seat(1); }
    Script& LetGoOfTheSeat() { return Seat(0); }
    Script& Arrive(std::uint8_t place, std::uint8_t machine, bool hasEndedItsHandshake = false) {
        return Put(AtTheDoor::Arrived, place, machine, kFirstPort, hasEndedItsHandshake ? 1 : 0);
    }
    Script& Pause(Door::Milliseconds pause) { return Put(AtTheDoor::Pause, IndexOf(DoorTrial::kPauses, pause)); }
    Script& Bring(Crowd crowd, int size, Door::Milliseconds spacing = 0, std::uint8_t base = 0) {
        return Put(AtTheDoor::Crowd, static_cast<int>(crowd), IndexOf(DoorTrial::kCrowdSizes, size),
                   IndexOf(DoorTrial::kSpacings, spacing), base);
    }

    std::string Bytes() const { return bytes_; }

private:
    template <typename T, std::size_t N>
    static int IndexOf(const std::array<T, N>& choices, T choice) {
        return static_cast<int>(std::ranges::find(choices, choice) - choices.begin());
    }

    template <typename... Operands>
    Script& Put(AtTheDoor happening, Operands... operands) {
        bytes_ += static_cast<char>(happening);
        (bytes_.push_back(static_cast<char>(operands)), ...);
        return *this;
    }

    std::string bytes_;
};

// As many places as the host keeps.
constexpr int kPlaces = DoorTrial::kMostPlaces;
constexpr std::uint8_t kCrowdsMachine = 7;
// How a forger's call bears a proof given to another address, and one given to its own long before.
constexpr std::uint8_t kReplayedFromElsewhere = 2;
constexpr std::uint8_t kLongBefore = 3;

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeDoorSeeds() {
    using J = Script;
    return {
        // Three connected callers and the seat, beside calls that bear no proof from thousands and from one machine.
        {"unproven-calls-from-thousands", Script(kPlaces, 8)
                                              .Join(J::kJoiner)
                                              .EndHandshake()
                                              .Join(2)
                                              .EndHandshake()
                                              .Join(3)
                                              .EndHandshake()
                                              .Bring(Crowd::ForgedFromThousands, 4200)
                                              .Pause(1000)
                                              .Bring(Crowd::ForgedFromOneMachine, 1000, 0, kCrowdsMachine)
                                              .SeatTheFirstConnected()
                                              .Bring(Crowd::ForgedFromThousands, 1000, 1, 1)
                                              .Bytes()},
        // Six callers from one machine whose calls cross at the door, past its limit while four are in their
        // handshakes, and more from it once four have ended theirs; one goes, and another takes its place.
        {"a-crowd-from-one-machine",
         [] {
             Script script(16, 8);
             for (std::uint8_t port = 0; port < 6; ++port) script.Call(kCrowdsMachine, port);
             for (std::uint8_t port = 0; port < 6; ++port) script.Call(kCrowdsMachine, port);
             for (int ending = 0; ending < 4; ++ending) script.EndHandshake();
             return script.Join(kCrowdsMachine, 6)
                 .Bring(Crowd::ConnectingFromOneMachine, 16, 0, kCrowdsMachine)
                 .Leave(0)
                 .Call(kCrowdsMachine, 4)
                 .Bytes();
         }()},
        // Calls in the joiner's name before it calls, and then in its own address and port and in those of connected
        // callers, while it is in its handshake, once it has ended it, and as it holds the seat; and the joiner's own
        // call again, with another number and its proof.
        {"the-holders-own-addresses-forged", Script(kPlaces, 8)
                                                 .Bring(Crowd::ForgedInTheHoldersNames, 200, 0, J::kJoiner)
                                                 .Join(J::kJoiner)
                                                 .Bring(Crowd::ConnectingFromThousands, 16)
                                                 .Bring(Crowd::ForgedInTheHoldersNames, 64, 0, J::kJoiner)
                                                 .CallAnew(J::kJoiner)
                                                 .EndHandshake()
                                                 .Bring(Crowd::ForgedInTheHoldersNames, 1000, 0, J::kJoiner)
                                                 .SeatTheFirstConnected()
                                                 .Bring(Crowd::ForgedInTheHoldersNames, 1000, 0, J::kJoiner)
                                                 .Bytes()},
        // So many connect from so many machines that some that give way cannot be remembered as cooling down; those
        // that can call again while they cool down, and after.
        {"a-connected-crowd-from-many-machines", Script(kPlaces, 16)
                                                     .Bring(Crowd::ConnectingFromThousands, 4200)
                                                     .Bring(Crowd::ConnectingFromThousands, 64)
                                                     .Pause(Door::kCoolingDown + 1)
                                                     .Bring(Crowd::ConnectingFromThousands, 64)
                                                     .Bytes()},
        // Callers slow to end their handshakes fill the door beside the seat, and the joiner is refused; the seat is
        // let go of, and the joiner is turned away from the door still full; one goes, and the joiner takes its place.
        {"a-full-door", Script(16, 4)
                            .Join(2)
                            .EndHandshake()
                            .SeatTheFirstConnected()
                            .Bring(Crowd::CallingFromThousands, 16)
                            .Join(J::kJoiner)
                            .LetGoOfTheSeat()
                            .Call(J::kJoiner)
                            .Leave(1)
                            .Call(J::kJoiner)
                            .Bytes()},
        // The seat is moved to the first of the callers connected beside it, let go of, taken by a caller whose
        // handshake the door has yet to hear the end of, moved to a place that nobody holds, and taken again, among
        // connected callers who come and give way.
        {"the-seat-moved",
         [] {
             Script script(16, 4);
             script.Join(2).EndHandshake().SeatTheFirstConnected();
             for (std::uint8_t machine = 3; machine < 7; ++machine) script.Join(machine).EndHandshake();
             // Four connected, then the caller in its handshake; and then four connected, the seat and a free place.
             return script.SeatTheFirstConnected()
                 .LetGoOfTheSeat()
                 .Join(7)
                 .Seat(5)
                 .EndHandshake()
                 .Seat(6)
                 .SeatTheFirstConnected()
                 .Bring(Crowd::ConnectingFromThousands, 64)
                 .LetGoOfTheSeat()
                 .Bring(Crowd::ConnectingFromThousands, 64, 0, 1)
                 .Bytes();
         }()},
        // A call that comes again, a caller that the door took to be elsewhere or nowhere, more callers found
        // connected than the door keeps beside the seat, and a place found free.
        {"found-otherwise", Script(8, 3)
                                .Join(J::kJoiner)
                                .Call(J::kJoiner)
                                .Arrive(5, 2)
                                .Arrive(6, J::kJoiner, true)
                                .EndHandshake()
                                .Join(J::kJoiner)
                                .Arrive(1, 3, true)
                                .Arrive(2, 4, true)
                                .Arrive(3, 5, true)
                                .Join(6)
                                .EndHandshake()
                                .Leave(0)
                                .Bytes()},
        // A proof shown after its time, and shown in its time; proofs replayed from other addresses, and one made for
        // the forger's address long before.
        {"proofs-out-of-their-time", Script(16, 4)
                                         .Call(J::kJoiner)
                                         .Pause(2 * AddressProof::kSpan)
                                         .Call(J::kJoiner)
                                         .Forge(2, 0, 1, kReplayedFromElsewhere)
                                         .Forge(3, 0, 1, kLongBefore)
                                         .Pause(AddressProof::kSpan)
                                         .Call(J::kJoiner)
                                         .Call(2)
                                         .Forge(3, 0, 2, kReplayedFromElsewhere)
                                         .Pause(Door::kCoolingDown)
                                         .Pause(Door::kCoolingDown)
                                         .Call(2)
                                         .Bytes()},
    };
}

}  // namespace tl
