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
#include "platform/address_proof.h"
#include "platform/door.h"

namespace tl {

// What a trial's input can make happen at the door, one byte each, followed by what the step needs. Any bytes are an
// input: its first two size the door, and a byte read past the end is a zero.
enum class AtTheDoor : std::uint8_t {
    Call,           // a caller, by its machine and port, calls with the number that it chose last, bearing the proof
                    // that it was given last, if any
    CallAnew,       // it chooses another number and calls with that, bearing the same proof, which is bound to its
                    // address and port alone
    Join,           // a caller calls, and once more bearing the proof that it is answered with, as its transport does
    Forge,          // a call in a machine's and port's name by a sender that reads nothing sent there, with a forged
                    // number or the caller's own, bearing no proof, a guess, a proof given to another address, or one
                    // that its address was given long before
    HandshakeEnds,  // the caller at one of the places in their handshakes ends it, or the seat, which the frame may
                    // have heard of first
    Leave,          // the caller at one of the held places goes, or is let go of
    Seat,           // the frame seats a connected caller, one in its handshake, the seat again, a place that nobody
                    // holds, or nobody
    Arrived,        // the transport finds a caller at a place otherwise than the door thought, in its handshake or not
    Pause,          // time passes
    Crowd,          // many calls one after another, forged or real, from one machine or from thousands
    Count
};

// The crowds that a Crowd step brings.
enum class Crowd : std::uint8_t {
    ForgedFromThousands,
    ForgedFromOneMachine,
    ForgedInTheHoldersNames,  // in the address and port of each place's caller in turn
    ConnectingFromThousands,  // each proves its address, and ends its handshake as soon as it holds a place
    ConnectingFromOneMachine,
    CallingFromThousands,  // callers that prove their addresses, but are slow to end their handshakes
    CallingFromOneMachine,
    Count
};

// Plays the transport's part for a door: the calls that come to it, each proven or not by a real AddressProof, from
// callers that read what is sent to them and from forgers that never do; handshakes that end, callers that leave, the
// frame's seat and the time. Each answer is held to a reading of the door's table of its own (PlainDoor), and after
// each step the door to its rules: no call that bears no proof, nor any call that is not let in, takes a place or
// changes what the door does after; no handshake's end nor seat let go of leaves more than the door allows connected
// beside the seat; a machine let in holds no more than kMostPlacesForOneMachine places; the seat never gives way, and a
// connected caller only once as many others as the door allows have come to be connected after it; whoever gives way or
// is turned away is told Crowded, but a call refused at a full door while the seat is held; and the door's account of
// its places agrees with itself.
class DoorTrial {
public:
    static constexpr int kMostPlaces = 64;  // as many as the host's transport keeps
    // A bound on what one input can cost.
    static constexpr int kMostCalls = 10000;
    // What a step may pick: how long a pause is, how many a crowd, and how long between their calls. A crowd of
    // thousands costs a hundred times what most inputs do, so few of the sizes are so large.
    static constexpr std::array<Door::Milliseconds, 8> kPauses{1,
                                                               1000,
                                                               Door::kCoolingDown - 1,
                                                               Door::kCoolingDown,
                                                               Door::kCoolingDown + 1,
                                                               AddressProof::kSpan,
                                                               2 * AddressProof::kSpan,
                                                               60'000};
    static constexpr std::array<int, 16> kCrowdSizes{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 100, 200, 1000, 4200};
    static constexpr std::array<Door::Milliseconds, 4> kSpacings{0, 1, 10, 250};

    DoorTrial();

    // Carries out the input, and stops at the first rule broken: what it was, and when.
    std::optional<std::string> Run(std::string_view input);

    // How far the trial got, for the tests of its seeds: a count for each row of the table, and more.
    struct Reached {
        int dropped = 0;          // calls from an address and port that held a place
        int droppedProven = 0;    // of those, bearing a valid proof, with another number than the holder's
        int proved = 0;           // calls answered with a proof
        int proofsOutOfTime = 0;  // real calls that bore a proof no longer good
        int turnedAwayCoolingDown = 0;
        int turnedAwayForItsMachine = 0;
        int turnedAwayForItsHandshakes = 0;  // of those, the machine's places in their handshakes counted
        int letIn = 0;
        int refusedBesideTheSeat = 0;  // every place held, one by the seat
        int turnedAwayFull = 0;        // every place held, none by the seat
        int connected = 0;             // handshakes that ended in a place kept
        int gaveWayAsAHandshakeEnded = 0;
        int gaveWayAsTheSeatWasLetGo = 0;
        int notRemembered = 0;  // machines that would have cooled down, had so many others not been already
        int seated = 0;
        int seatedInItsHandshake = 0;  // as the door had it
        int seatedNobody = 0;          // a place that nobody held
        int seatsLetGo = 0;            // or moved elsewhere
        int arrived = 0;
        int connectedAtTheEnd = 0;  // the seat's place included
    };
    const Reached& HowFar() const { return reached_; }

    // Told of each step as it happens.
    std::function<void(std::string_view)> narrate;

private:
    using Caller = Door::Caller;
    using Machine = Door::Machine;
    using Address = std::pair<Machine, std::uint16_t>;

    struct Input;

    void Step(Input& input);
    // A real caller's call, bearing the proof that it was given last; and, as its transport does, once more bearing
    // the one that it is answered with.
    Door::Answer CallAsARealCaller(const Caller& caller);
    Door::Answer CallAndProve(const Caller& caller);
    void Forge(const Caller& caller, std::uint8_t bearing);
    Door::Answer Call(const Caller& caller, std::uint32_t proof);
    void EndHandshake(int place);
    void Seat(std::optional<int> place);
    void Free(int place);
    void Arrive(int place, const Caller& caller, bool hasEndedItsHandshake);
    void Bring(Crowd crowd, int size, Door::Milliseconds spacing, std::uint8_t base);

    // The number that the caller at a machine's port chose last.
    std::uint32_t NumberAt(Machine machine, std::uint16_t port) const;
    Caller CallerFrom(Input& input);
    std::optional<int> NthPlace(std::uint8_t nth, const std::function<bool(int)>& fits) const;
    // What followed a handshake's end or a seat let go of: who gave way, given how many were connected beside the seat
    // before, the place that has just come to be connected, if any, and the seat's.
    void HoldBesideTheSeat(std::optional<int> givesWay, int connectedBefore, std::optional<int> newlyConnected,
                           std::optional<int> seat);

    // The door's account of its places, after each step.
    void Compare();
    std::string DescribePlaces() const;
    void Fault(std::string rule);

    const AddressProof proof_;
    std::optional<Door> door_;
    // The same door, told all but the calls that it did not let in: so that no such call can change what it does.
    std::optional<Door> shadow_;
    std::optional<PlainDoor> plain_;
    Door::Milliseconds now_ = 0;
    int callsLeft_ = kMostCalls;
    int steps_ = 0;
    std::vector<Machine> moved_;  // whose places or cooling down the step may have changed
    std::map<Address, std::uint32_t> numbers_;
    std::map<Address, std::uint32_t> proofs_;  // the proof that each real caller was given last
    std::uint32_t lastProofGiven_ = AddressProof::kNone;
    Address lastProofGivenTo_;
    std::optional<std::string> fault_;
    Reached reached_;
};

}  // namespace tl
