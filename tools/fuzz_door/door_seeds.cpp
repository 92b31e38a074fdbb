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
    Script& CallAnew(std::uint8_t machine, std::uint8_t port = kFirstPort) {
        return Put(AtTheDoor::CallAnew, machine, port);
    }
    // Of the callers in their handshakes that are not forged, the nth by place.
    Script& EndHandshake(std::uint8_t nth = 0) { return Put(AtTheDoor::HandshakeEnds, nth); }
    // Of the held places, the nth.
    Script& Leave(std::uint8_t nth) { return Put(AtTheDoor::Leave, nth); }
    // Of the connected callers and the seat, the nth by place; one past the last lets the seat go.
    Script& Seat(std::uint8_t nth) { return Put(AtTheDoor::Seat, nth); }
    Script& Arrive(std::uint8_t place, std::uint8_t machine, std::uint8_t port = kFirstPort) {
        return Put(AtTheDoor::Arrived, place, machine, port);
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

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeDoorSeeds() {
    using J = Script;
    return {
        // Three connected callers, and calls that never end their handshakes, from thousands and from one machine.
        {"forged-calls-at-a-full-door", Script(kPlaces, 8)
                                            .Call(J::kJoiner)
                                            .EndHandshake()
                                            .Call(2)
                                            .EndHandshake()
                                            .Call(3)
                                            .EndHandshake()
                                            .Bring(Crowd::ForgedFromThousands, 4200)
                                            .Pause(1000)
                                            .Bring(Crowd::ForgedFromOneMachine, 1000, 0, kCrowdsMachine)
                                            .Bytes()},
        // Six callers from one machine whose calls cross at the door, and more from it once it holds its limit.
        {"a-crowd-from-one-machine",
         [] {
             Script script(16, 8);
             for (std::uint8_t port = 0; port < 6; ++port) script.Call(kCrowdsMachine, port);
             for (int ending = 0; ending < 6; ++ending) script.EndHandshake();
             return script.Call(kCrowdsMachine, 6)
                 .Bring(Crowd::ConnectingFromOneMachine, 16, 0, kCrowdsMachine)
                 .Bytes();
         }()},
        // The joiner is refused, since the seat is taken; the seat is let go of, and the joiner calls anew while a
        // crowd from another machine keeps calling; then, once connected, gives way to two others and calls back while
        // its machine cools down, and after.
        {"a-joiner-refused-before", Script(16, 2)
                                        .Call(2)
                                        .EndHandshake()
                                        .Seat(0)
                                        .Call(J::kJoiner)
                                        .EndHandshake()
                                        .Leave(1)
                                        .Leave(0)
                                        .Bring(Crowd::ForgedFromOneMachine, 64, 0, kCrowdsMachine)
                                        .CallAnew(J::kJoiner)
                                        .Bring(Crowd::ForgedFromOneMachine, 4, 0, kCrowdsMachine)
                                        .EndHandshake()
                                        .Call(3)
                                        .EndHandshake()
                                        .Call(4)
                                        .EndHandshake()
                                        .CallAnew(J::kJoiner)
                                        .Pause(Door::kCoolingDown - 1)
                                        .CallAnew(J::kJoiner)
                                        .Pause(1)
                                        .CallAnew(J::kJoiner)
                                        .EndHandshake()
                                        .Bring(Crowd::ForgedFromOneMachine, 64, 0, kCrowdsMachine)
                                        .Bytes()},
        // Beside the seat, at a full door, a joiner that calls again as it hears nothing is told that the seat is
        // taken, and left unanswered once more when it calls a third time; the forged calls never.
        {"called-again-beside-the-seat", Script(16, 4)
                                             .Call(2)
                                             .EndHandshake()
                                             .Seat(0)
                                             .Bring(Crowd::ForgedFromThousands, 100)
                                             .Call(J::kJoiner)
                                             .Call(J::kJoiner)
                                             .Bring(Crowd::ForgedFromThousands, 100, 0, 1)
                                             .Call(J::kJoiner)
                                             .Bytes()},
        // Forged calls among which one in 16 bears the joiner's address and port, before and after its handshake.
        {"the-joiners-own-address-forged", Script(kPlaces, 8)
                                               .Bring(Crowd::ForgedAmongThemOneMachinesAddress, 200, 0, J::kJoiner)
                                               .Call(J::kJoiner)
                                               .Bring(Crowd::ForgedAmongThemOneMachinesAddress, 16, 0, J::kJoiner)
                                               .EndHandshake()
                                               .Bring(Crowd::ForgedAmongThemOneMachinesAddress, 1000, 0, J::kJoiner)
                                               .Seat(0)
                                               .Bring(Crowd::ForgedAmongThemOneMachinesAddress, 1000, 0, J::kJoiner)
                                               .Bytes()},
        // So many connect from so many machines that some that give way cannot be remembered as cooling down; those
        // that can call again while they cool down, and after.
        {"a-connected-crowd-from-many-machines", Script(kPlaces, 16)
                                                     .Bring(Crowd::ConnectingFromThousands, 4200)
                                                     .Bring(Crowd::ConnectingFromThousands, 64)
                                                     .Pause(Door::kCoolingDown + 1)
                                                     .Bring(Crowd::ConnectingFromThousands, 64)
                                                     .Bytes()},
        // The seat is taken, moved and let go of, among connected callers who come and give way.
        {"the-seat-moved",
         [] {
             Script script(16, 4);
             for (std::uint8_t machine = 2; machine < 5; ++machine) script.Call(machine).EndHandshake();
             script.Seat(0);
             for (std::uint8_t machine = 5; machine < 8; ++machine) script.Call(machine).EndHandshake();
             script.Seat(2).Call(8).EndHandshake().Seat(5);
             return script.Bring(Crowd::ConnectingFromThousands, 64)
                 .Seat(1)
                 .Bring(Crowd::ConnectingFromThousands, 64, 0, 1)
                 .Bytes();
         }()},
        // A call repeated, a caller that the door took to be elsewhere or nowhere, and a place found free.
        {"found-otherwise", Script(8, 3)
                                .Call(J::kJoiner)
                                .Call(J::kJoiner)
                                .Arrive(5, 2)
                                .Arrive(6, J::kJoiner)
                                .EndHandshake(1)
                                .Call(J::kJoiner)
                                .Arrive(6, 3)
                                .Leave(0)
                                .EndHandshake()
                                .Bytes()},
    };
}

}  // namespace tl
