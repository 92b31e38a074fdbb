#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_door/plain_door.h"
#include "platform/door.h"

namespace tl {

// What a trial's input can make happen at the door, one byte each, followed by what the step needs. Any bytes are an
// input: its first two size the door, and a byte read past the end is a zero.
enum class AtTheDoor : std::uint8_t {
    Call,           // a caller, by its machine and port, calls with the number that it chose last
    CallAnew,       // it chooses another number and calls with that
    Forge,          // a call that no handshake follows, by a machine and a port, with a forged number or one that the
                    // caller at another port chose
    HandshakeEnds,  // one of the callers in their handshakes that are not forged ends it
    Leave,          // the caller at one of the held places goes, or is let go of
    Seat,           // the frame seats one of the connected callers, or lets the seat go
    Arrived,        // the transport finds a caller at a place otherwise than the door thought
    Pause,          // time passes
    Crowd,          // many calls one after another: forged or not, from one machine or from thousands
    Count
};

// The crowds that a Crowd step brings.
enum class Crowd : std::uint8_t {
    ForgedFromThousands,
    ForgedFromOneMachine,
    ForgedAmongThemOneMachinesAddress,  // one in 16 bears the address and port of the caller at the first port
    ConnectingFromThousands,            // each ends its handshake as soon as it holds a place
    ConnectingFromOneMachine,
    CallingFromThousands,  // callers that are not forged, but slow to end their handshakes
    Count
};

// Plays the transport's part for a door: the calls that come to it, handshakes that end, callers that leave, the
// frame's seat and the time. Each answer is held to a reading of the door's table of its own (PlainDoor), and after
// each step the door to its rules: whoever has ended its handshake, or holds the seat, never gives way to a call; the
// seat never gives way at all; a connected caller gives way only once as many others as the door allows have come to
// be connected after it; whoever gives way or is turned away is told Crowded, but a call refused as it comes again
// while the seat is held; a call is left unanswered or so refused only while every place is held, one by the seat, and
// then none is let in; no refusal changes what the door does later; and the door's account of its places agrees with
// itself.
class DoorTrial {
public:
    static constexpr int kMostPlaces = 64;  // as many as the host's transport keeps
    // A bound on what one input can cost.
    static constexpr int kMostCalls = 10000;
    // What a step may pick: how long a pause is, how many a crowd, and how long between their calls. A crowd of
    // thousands costs a hundred times what most inputs do, so few of the sizes are so large.
    static constexpr std::array<Door::Milliseconds, 8> kPauses{
        1, 100, 1000, Door::kCoolingDown - 1, Door::kCoolingDown, Door::kCoolingDown + 1, 10'000, 60'000};
    static constexpr std::array<int, 16> kCrowdSizes{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 100, 200, 1000, 4200};
    static constexpr std::array<Door::Milliseconds, 4> kSpacings{0, 1, 10, 250};

    // Carries out the input, and stops at the first rule broken: what it was, and when.
    std::optional<std::string> Run(std::string_view input);

    // How far the trial got, for the tests of its seeds.
    struct Reached {
        int letIn = 0;
        int gaveWayToACall = 0;
        int turnedAwayCoolingDown = 0;
        int turnedAwayForItsMachine = 0;
        int turnedAwayFull = 0;  // every place held by callers that had ended their handshakes
        int unansweredBesideTheSeat = 0;
        int refusedBesideTheSeat = 0;  // having called before, unanswered
        int connected = 0;             // handshakes that ended in a place kept
        int gaveWayForItsMachine = 0;
        int gaveWayToTheConnected = 0;
        int notRemembered = 0;  // machines that would have cooled down, had so many others not been already
        int seated = 0;
        int seatsLetGo = 0;  // or moved elsewhere
        int arrived = 0;
        int connectedAtTheEnd = 0;  // the seat's place included
    };
    const Reached& HowFar() const { return reached_; }

    // Told of each step as it happens.
    std::function<void(std::string_view)> narrate;

private:
    using Caller = Door::Caller;
    using Machine = Door::Machine;

    struct Input;

    void Step(Input& input);
    void Call(const Caller& caller);
    void EndHandshake(int place);
    void Seat(std::optional<int> place);
    void Free(int place);
    void Arrive(int place, const Caller& caller);
    void Bring(Crowd crowd, int size, Door::Milliseconds spacing, std::uint8_t base);

    // The number that the caller at a machine's port chose last, and whether a caller is that one.
    std::uint32_t NumberAt(Machine machine, std::uint16_t port) const;
    bool IsForged(const Caller& caller) const;
    Caller CallerFrom(Input& input);
    std::optional<int> NthPlace(std::uint8_t nth, const std::function<bool(int)>& fits) const;

    // The door's account of its places, after each step.
    void Compare();
    std::string DescribePlaces() const;
    void Fault(std::string rule);

    std::optional<Door> door_;
    // The same door, told all but what it refused: so that no answer can depend on refusals before.
    std::optional<Door> shadow_;
    std::optional<PlainDoor> plain_;
    Door::Milliseconds now_ = 0;
    int callsLeft_ = kMostCalls;
    int steps_ = 0;
    std::vector<Machine> moved_;  // whose places or cooling down the step may have changed
    std::map<std::pair<Machine, std::uint16_t>, std::uint32_t> numbers_;
    std::optional<std::string> fault_;
    Reached reached_;
};

}  // namespace tl
