/*
 * Plays the bytes of an input as happenings at a door, and stops at the first one that breaks a
 * rule. Run reads the settings and then has Step read one happening after another. Three doors
 * live through them side by side: door_ is the one on trial, plain_ is the table that gives the
 * expected outcome, and shadow_ hears of a call only if it was let in. Where an answer is to be
 * judged, door_ moves first and is held against plain_ as it still stood, and only then do the
 * others follow. Compare ends each step by matching all three.
 */
#include "fuzz_door/door_trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tl {
namespace {

using Answer = Door::Answer;
using Holder = Door::Holder;
using Way = Door::Answer::Way;

// A caller chooses its numbers without this bit, so a call that bears it is forged.
constexpr std::uint32_t kForged = 0x8000'0000;
// The machines of crowds from thousands lie above those that one byte names.
constexpr Door::Machine kThousands = 0x1'0000;
constexpr int kPortsOfOneMachine = 16;
// The host's secret, the same for every input, so that an input always plays out alike.
constexpr AddressProof::Secret kSecret{7, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Gives ports 1000 to 1015, so bytes that lie 16 apart name the same one: 3 and 19 are both port
// 1003.
std::uint16_t PortFrom(std::uint8_t byte) {
    return static_cast<std::uint16_t>(1000 + byte % kPortsOfOneMachine);
}

std::string Describe(const Answer& answer) {
    switch (answer.way) {
        case Way::Drop: return "dropped";
        case Way::Prove: return "answered with a proof";
        case Way::TurnAway: return fmt::format("turned away, told {}", static_cast<int>(answer.told));
        case Way::LetIn: break;
    }
    return fmt::format("let in at {}", answer.place);
}

std::string Describe(const std::optional<int>& givesWay) {
    return givesWay ? fmt::format("{} gives way", *givesWay) : "nobody gives way";
}

// Only what the way gives a meaning to is compared: what was told for a call turned away, and the
// place for one let in. Two drops are the same whatever else they hold.
bool IsSame(const Answer& one, const Answer& other) {
    if (one.way != other.way) return false;
    if (one.way == Way::TurnAway) return one.told == other.told;
    return one.way != Way::LetIn || one.place == other.place;
}

}  // namespace

// The bytes of the input, read from the front.
struct DoorTrial::Input {
    std::string_view bytes;

    bool IsOver() const { return bytes.empty(); }
    // Past the end every byte reads as 0, so a happening whose operands are cut off still plays
    // out, and alike each time.
    std::uint8_t Next() {
        if (bytes.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& choices) {
        // The remainder makes every byte a valid choice: of five choices, byte 7 picks the one at
        // index 2.
        return choices[Next() % N];
    }
};

DoorTrial::DoorTrial() : proof_(kSecret) {}

std::optional<std::string> DoorTrial::Run(std::string_view bytes) {
    Input input{bytes};
    // At least 2 places, and at most kMostPlaces. A first byte of 14 gives 16 places, if the host
    // keeps that many.
    const int places = 2 + input.Next() % (kMostPlaces - 1);
    // From 0 to places - 2, so that the connected callers and the seat together still leave a
    // place over: with 16 places, at most 14 beside the seat.
    const int mostConnected = input.Next() % (places - 1);
    door_.emplace(places, mostConnected);
    shadow_.emplace(places, mostConnected);
    plain_.emplace(places, mostConnected);
    // All that one input leaves behind is set back here, since the same trial may run many inputs
    // and each must play out as if it were the first. proof_ stays, as its secret never changes.
    now_ = 0;
    callsLeft_ = kMostCalls;
    steps_ = 0;
    numbers_.clear();
    proofs_.clear();
    lastProofGiven_ = AddressProof::kNone;
    lastProofGivenTo_ = {};
    fault_.reset();
    reached_ = {};
    if (narrate) narrate(fmt::format("{} places, {} connected beside the seat", places, mostConnected));

    while (!input.IsOver() && !fault_ && callsLeft_ > 0) Step(input);
    // Read while the doors still stand, as they are let go of below.
    reached_.notRemembered = plain_->NotRemembered();
    for (int place = 0; place < places; ++place) {
        const Holder holder = door_->HolderOf(place);
        if (holder == Holder::Connected || holder == Holder::Seat) ++reached_.connectedAtTheEnd;
    }
    // Nothing of one input outlives it, so that the fuzzer finds as much freed as was allocated, and looks no further
    // for a leak.
    door_.reset();
    shadow_.reset();
    plain_.reset();
    numbers_.clear();
    proofs_.clear();
    moved_ = {};
    return fault_;
}

void DoorTrial::Step(Input& input) {
    ++steps_;
    // Gathers the machines whose places or cooling down this step may change, for Compare to look
    // at even if they hold no place any more.
    moved_.clear();
    switch (static_cast<AtTheDoor>(input.Next() % static_cast<int>(AtTheDoor::Count))) {
        case AtTheDoor::Call: CallAsARealCaller(CallerFrom(input)); break;
        case AtTheDoor::Join: CallAndProve(CallerFrom(input)); break;
        case AtTheDoor::CallAnew: {
            Caller caller = CallerFrom(input);
            // The mask wraps the number within 31 bits, so that a real caller never bears the
            // forged bit: after 0x7fffffff comes 0.
            caller.callNumber = (caller.callNumber + 1) & ~kForged;
            // Kept, so that every later call from this address bears the new number. The proof is
            // kept by address alone, and so still goes with it.
            numbers_[{caller.machine, caller.port}] = caller.callNumber;
            CallAsARealCaller(caller);
            break;
        }
        case AtTheDoor::Forge: {
            Caller caller = CallerFrom(input);
            const std::uint8_t number = input.Next();
            // A byte of 5 gives the number 0x80000005, which no real caller has. A byte of 0x83
            // gives the true number of the same machine's caller at port 1003, which is the forged
            // caller's own number if that is its port.
            caller.callNumber = number < 0x80 ? kForged | number : NumberAt(caller.machine, PortFrom(number));
            Forge(caller, input.Next());
            break;
        }
        case AtTheDoor::HandshakeEnds: {
            // The seat comes after the places in their handshakes, so that the first of those is the first.
            std::vector<int> ending;
            for (int place = 0; place < plain_->Places(); ++place) {
                if (plain_->At(place).holder == Holder::Calling) ending.push_back(place);
            }
            if (const std::optional<int> seat = plain_->SeatsPlace()) ending.push_back(*seat);
            // Read even if nobody is there to end a handshake, so that the bytes after it keep
            // their meaning. The test for an empty list must stay ahead of the remainder, which
            // would otherwise divide by zero.
            const std::uint8_t nth = input.Next();
            if (!ending.empty()) EndHandshake(ending[nth % ending.size()]);
            break;
        }
        case AtTheDoor::Leave: {
            const auto isHeld = [this](int place) { return plain_->At(place).holder != Holder::Nobody; };
            // The choice is made from the table, which agrees with the door here, since Compare
            // passed at the end of the step before.
            if (const std::optional<int> place = NthPlace(input.Next(), isHeld)) Free(*place);
            break;
        }
        case AtTheDoor::Seat: {
            // Nobody, and then the places in this order, so that the first of the connected callers comes first.
            std::vector<std::optional<int>> seats{std::nullopt};
            // With two callers connected, one in its handshake, the seat and some free places, 0
            // is nobody, 1 and 2 the connected, 3 the one in its handshake, 4 the seat and 5 the
            // lowest free place.
            for (const Holder holder : {Holder::Connected, Holder::Calling, Holder::Seat, Holder::Nobody}) {
                for (int place = 0; place < plain_->Places(); ++place) {
                    if (plain_->At(place).holder != holder) continue;
                    seats.emplace_back(place);
                    // One free place stands for all of them; otherwise a nearly empty door would
                    // give most bytes to places that nobody holds.
                    if (holder == Holder::Nobody) break;
                }
            }
            Seat(seats[input.Next() % seats.size()]);
            break;
        }
        case AtTheDoor::Arrived: {
            const int place = input.Next() % plain_->Places();
            const Caller caller = CallerFrom(input);
            Arrive(place, caller, input.Next() % 2 == 1);
            break;
        }
        case AtTheDoor::Pause: {
            const Door::Milliseconds pause = input.Pick(kPauses);
            // Asked before the clock moves, since the machines cooling down now are the ones that
            // may be done by the end of the pause, and Compare must see that the door lets them
            // off at the same moment as the table.
            moved_ = plain_->CoolingDown(now_);
            now_ += pause;
            if (narrate) narrate(fmt::format("{} ms pass", pause));
            break;
        }
        case AtTheDoor::Crowd: {
            // Each operand is read into a variable of its own, because C++ leaves open the order
            // in which arguments are evaluated, and the order of the bytes must hold.
            const auto crowd = static_cast<Crowd>(input.Next() % static_cast<int>(Crowd::Count));
            const int size = input.Pick(kCrowdSizes);
            const Door::Milliseconds spacing = input.Pick(kSpacings);
            Bring(crowd, size, spacing, input.Next());
            break;
        }
        case AtTheDoor::Count: break;
    }
    // Runs once for the whole step, so after a crowd it looks at every machine that the crowd
    // brought.
    Compare();
}

// Calls as an honest caller does, with the last proof given to its address, however old. If the
// door asks for a proof, the one that the host would send at this moment is made and kept for the
// next call.
Door::Answer DoorTrial::CallAsARealCaller(const Caller& caller) {
    const Address address{caller.machine, caller.port};
    const auto given = proofs_.find(address);
    const std::uint32_t bearing = given == proofs_.end() ? AddressProof::kNone : given->second;
    // Only counted: a proof past its time is still borne, so that the door has to ask for a new
    // one.
    if (bearing != AddressProof::kNone && !proof_.Proves(bearing, caller.machine, caller.port, now_)) {
        ++reached_.proofsOutOfTime;
    }
    const Answer answer = Call(caller, bearing);
    if (answer.way == Way::Prove) {
        // The door says only that a proof is due. The proof is made here for the same address and
        // time, and is also remembered as the last one given, for forgers to replay.
        proofs_[address] = lastProofGiven_ = proof_.For(caller.machine, caller.port, now_);
        lastProofGivenTo_ = address;
    }
    return answer;
}

// The second call is the one that bears the proof, as the first has just stored it. It is left out
// if the first broke a rule or used up the calls.
Door::Answer DoorTrial::CallAndProve(const Caller& caller) {
    const Answer answer = CallAsARealCaller(caller);
    if (answer.way != Way::Prove || fault_ || callsLeft_ <= 0) return answer;
    return CallAsARealCaller(caller);
}

// What a forger bears, by `bearing`: nothing, a guess that no byte of the input holds as it is, the proof that the host
// gave last to another address, or one made for the address that it names long before.
void DoorTrial::Forge(const Caller& caller, std::uint8_t bearing) {
    const Address address{caller.machine, caller.port};
    std::uint32_t proof = AddressProof::kNone;
    switch (bearing % 4) {
        case 0: break;
        // A bearing of 1 gives 40503 and a bearing of 5 gives 2654476264; greater ones wrap around
        // in 32 bits.
        case 1: proof = (bearing >> 2) * 2654435761U + 40503U; break;
        // A proof given to this very address would be a true one and no replay, so in that case
        // the forger bears nothing.
        case 2: proof = lastProofGivenTo_ == address ? AddressProof::kNone : lastProofGiven_; break;
        case 3: proof = proof_.For(caller.machine, caller.port, now_ - 3 * AddressProof::kSpan); break;
        default: break;
    }
    Call(caller, proof);
}

Door::Answer DoorTrial::Call(const Caller& caller, std::uint32_t proof) {
    // Every call counts, forged or real, which bounds how long one input can run.
    --callsLeft_;
    // The door never sees the proof itself, only whether it holds for this address at this time.
    const bool isProven = proof_.Proves(proof, caller.machine, caller.port, now_);
    // What the rules below need is taken from the table before anyone hears of the call, so they
    // judge the answer by how things stood when the call came.
    const PlainDoor& plain = *plain_;
    const int places = plain.Places();
    const std::optional<int> held = plain.PlaceOf(caller.machine, caller.port);
    const bool isCoolingDown = plain.IsCoolingDown(caller.machine, now_);
    const int placesOfItsMachine = plain.PlacesOf(caller.machine);
    bool isFull = true;
    bool isItsMachineCalling = false;
    for (int place = 0; place < places; ++place) {
        const PlainDoor::Place& there = plain.At(place);
        isFull = isFull && there.holder != Holder::Nobody;
        isItsMachineCalling =
            isItsMachineCalling || (there.holder == Holder::Calling && there.caller.machine == caller.machine);
    }
    const bool isSeated = plain.SeatsPlace().has_value();

    const Answer answer = door_->Call(caller, isProven, now_);
    if (narrate) {
        narrate(fmt::format("{}:{} #{:x} calls{}: {}  {}", caller.machine, caller.port, caller.callNumber,
                            isProven ? ", proven" : "", Describe(answer), DescribePlaces()));
    }
    moved_.push_back(caller.machine);
    // Must come first, as a place out of range would make the later comparisons meaningless.
    if (answer.way == Way::LetIn && (answer.place < 0 || answer.place >= places)) {
        Fault(fmt::format("a call was let in at {}, which is no place", answer.place));
        return answer;
    }
    // Without a proof the address may be forged, so the call may neither take a place nor be told
    // anything but how to prove itself.
    if (!isProven && answer.way != Way::Drop && answer.way != Way::Prove) {
        Fault(fmt::format("a call that bore no proof of its address was {}", Describe(answer)));
        return answer;
    }
    const bool isAtItsLimit = placesOfItsMachine >= Door::kMostPlacesForOneMachine;
    switch (answer.way) {
        case Way::Drop:
            // A drop is an answer only to an address and port that already hold a place.
            if (!held) {
                Fault("a call was dropped from an address and port that hold no place");
                return answer;
            }
            ++reached_.dropped;
            // A holder that proves its address but calls with another number is dropped as well,
            // and counted apart.
            if (isProven && plain.At(*held).caller.callNumber != caller.callNumber) ++reached_.droppedProven;
            break;
        case Way::Prove:
            if (held) {
                Fault("a call from an address and port that hold a place was answered with a proof");
                return answer;
            }
            ++reached_.proved;
            break;
        case Way::TurnAway:
            // Refused has one meaning: every place is held, the seat among them, and the caller's
            // machine is neither cooling down nor at its limit.
            if (answer.told == Farewell::Refused) {
                if (!isFull || !isSeated || isCoolingDown || isAtItsLimit) {
                    Fault("a call was refused, but for a full door while the seat is held");
                    return answer;
                }
                ++reached_.refusedBesideTheSeat;
            } else if (answer.told != Farewell::Crowded) {
                Fault("a call turned away was told otherwise than Crowded or Refused");
                // The reasons are tried in this order, so a machine both cooling down and at its
                // limit counts as cooling down. A full door explains Crowded only while nobody has
                // the seat; with the seat held, it has to be Refused.
                return answer;
            } else if (isCoolingDown) {
                ++reached_.turnedAwayCoolingDown;
            } else if (isAtItsLimit) {
                ++reached_.turnedAwayForItsMachine;
                // Some of the machine's places are still in their handshakes, so the limit counts
                // those as well as the connected ones.
                if (isItsMachineCalling) ++reached_.turnedAwayForItsHandshakes;
            } else if (isFull && !isSeated) {
                ++reached_.turnedAwayFull;
            } else {
                Fault(
                    "a call was turned away from a machine that is not cooling down nor at its limit, while a place "
                    "was free or the seat held");
                return answer;
            }
            break;
        case Way::LetIn:
            if (isFull) {
                Fault("a call was let in while every place was held");
                return answer;
            }
            ++reached_.letIn;
            break;
    }

    // The table moves only now, after the rules that needed it as it was. It takes the call
    // whatever the door answered, so that it stays in step.
    const Answer expected = plain_->Call(caller, isProven, now_);
    if (!IsSame(answer, expected)) {
        Fault(fmt::format("a call was {}, where the table says {}", Describe(answer), Describe(expected)));
        return answer;
    }
    // Only calls let in reach the shadow. If a call that was dropped, turned away or asked for a
    // proof had left a trace in the door, the two would part here or at a later happening.
    if (answer.way == Way::LetIn) {
        if (plain_->PlacesOf(caller.machine) > Door::kMostPlacesForOneMachine) {
            Fault(fmt::format("a call was let in from a machine that now holds {} places",
                              plain_->PlacesOf(caller.machine)));
        } else if (const Answer shadows = shadow_->Call(caller, isProven, now_); !IsSame(shadows, answer)) {
            Fault(fmt::format("a call was {}, but {} had the door not been told of the calls that it let not in",
                              Describe(answer), Describe(shadows)));
        }
    }
    return answer;
}

// Ends the handshake at the door first, and holds the outcome against the table as it was before.
// The table and the shadow follow once the rules are kept.
void DoorTrial::EndHandshake(int place) {
    const PlainDoor& plain = *plain_;
    const Holder was = plain.At(place).holder;
    const int connectedBefore = plain.ConnectedBesideTheSeat();
    const std::optional<int> givesWay = door_->HandshakeEnded(place, now_);
    if (narrate) narrate(fmt::format("the handshake at {} ends: {}  {}", place, Describe(givesWay), DescribePlaces()));
    moved_.push_back(plain.At(place).caller.machine);
    // A caller in its handshake becomes one more connected caller beside the seat. When the
    // handshake of the seat ends, nobody joins them, so no one is passed as newly connected.
    HoldBesideTheSeat(givesWay, connectedBefore, was == Holder::Calling ? std::optional(place) : std::nullopt,
                      plain.SeatsPlace());
    if (fault_) return;
    if (givesWay) ++reached_.gaveWayAsAHandshakeEnded;
    // A caller that gives way at once, in its own place, has not stayed connected and is not
    // counted.
    if (was == Holder::Calling && givesWay != place) ++reached_.connected;

    const std::optional<int> expected = plain_->HandshakeEnded(place, now_);
    if (givesWay != expected) {
        return Fault(
            fmt::format("as a handshake ended, {}, where the table says {}", Describe(givesWay), Describe(expected)));
    }
    if (const std::optional<int> shadows = shadow_->HandshakeEnded(place, now_); shadows != givesWay) {
        return Fault(
            fmt::format("as a handshake ended, {}, but {} had the door not been told of the calls that it let not in",
                        Describe(givesWay), Describe(shadows)));
    }
}

// Moves the seat to a place, or lets go of it if none is given. A seat left behind turns into a
// connected caller, which may push another one out.
void DoorTrial::Seat(std::optional<int> place) {
    const PlainDoor& plain = *plain_;
    const std::optional<int> was = plain.SeatsPlace();
    const int connectedBefore = plain.ConnectedBesideTheSeat();
    const bool isHeld = place && plain.At(*place).holder != Holder::Nobody;
    // Seating the place that has the seat already lets go of nothing.
    const bool isLetGo = was && was != place;
    if (isHeld && place != was) ++reached_.seated;
    if (isHeld && plain.At(*place).holder == Holder::Calling) ++reached_.seatedInItsHandshake;
    if (place && !isHeld) ++reached_.seatedNobody;
    if (isLetGo) ++reached_.seatsLetGo;

    const std::optional<int> givesWay = door_->Seat(place, now_);
    if (narrate) {
        narrate(fmt::format("the seat is {}: {}  {}", place ? fmt::format("at {}", *place) : "let go",
                            Describe(givesWay), DescribePlaces()));
    }
    // Only a seat let go of can add to the connected callers, so without one nobody has a reason
    // to give way.
    if (givesWay && !isLetGo) return Fault("a caller gave way as the seat was taken, though none was let go of");
    // The caller that had the seat counts as just connected. The new place is passed as the seat
    // only if somebody holds it, since a seat given to an empty place protects nobody.
    HoldBesideTheSeat(givesWay, connectedBefore, isLetGo ? was : std::nullopt, isHeld ? place : std::nullopt);
    if (fault_) return;
    if (givesWay) ++reached_.gaveWayAsTheSeatWasLetGo;

    const std::optional<int> expected = plain_->Seat(place, now_);
    if (givesWay != expected) {
        return Fault(fmt::format("as the seat was {}, {}, where the table says {}",
                                 place ? fmt::format("taken at {}", *place) : "let go", Describe(givesWay),
                                 Describe(expected)));
    }
    if (const std::optional<int> shadows = shadow_->Seat(place, now_); shadows != givesWay) {
        return Fault(
            fmt::format("as the seat moved, {}, but {} had the door not been told of the calls that it let "
                        "not in",
                        Describe(givesWay), Describe(shadows)));
    }
}

// Whoever gives way for a caller that has just ended its handshake, or for the seat just let go of, is the seat
// neither before nor after, nor in its handshake, and gives way only once as many as the door allows beside the seat
// have come to be connected after it; and there are no more of those than the door allows, unless there were before.
void DoorTrial::HoldBesideTheSeat(std::optional<int> givesWay, int connectedBefore, std::optional<int> newlyConnected,
                                  std::optional<int> seat) {
    // Still the table from before the happening, while door_ has already moved on; this check
    // works only if it is called between the two.
    const PlainDoor& plain = *plain_;
    int connectedAfter = 0;
    for (int place = 0; place < plain.Places(); ++place) {
        connectedAfter += door_->HolderOf(place) == Holder::Connected ? 1 : 0;
    }
    // Arrivals can bring in more than the door keeps, and those are not held against it. If it
    // keeps 3 and had 5, then 5 may remain but 6 may not.
    if (connectedAfter > std::max(plain.MostConnected(), connectedBefore)) {
        return Fault(
            fmt::format("{} callers that have ended their handshakes hold places beside the seat, more than "
                        "the {} that the door keeps",
                        connectedAfter, plain.MostConnected()));
    }
    if (!givesWay) return;
    if (*givesWay < 0 || *givesWay >= plain.Places()) {
        return Fault(fmt::format("place {}, which is no place, gave way", *givesWay));
    }
    moved_.push_back(plain.At(*givesWay).caller.machine);
    const Holder giving = plain.At(*givesWay).holder;
    // A place that the table still shows as the seat may give way only if that seat was just let
    // go of.
    if (givesWay == seat || (giving == Holder::Seat && givesWay != newlyConnected)) {
        return Fault("the seat gave its place up");
    }
    // Whoever gives way was either connected before or has come to be so through this very
    // happening.
    if (giving != Holder::Connected && givesWay != newlyConnected) {
        return Fault("a caller that had not ended its handshake gave way beside the seat");
    }
    if (door_->HolderOf(*givesWay) != Holder::Nobody) return Fault("a caller that gave way holds its place still");
    // Those that came to be connected after it, the one just connected included.
    const std::int64_t joined = givesWay == newlyConnected ? plain.Joins() + 1 : plain.At(*givesWay).joined;
    // Say 10 have joined before and the new one is the 11th. A caller that joined as the 7th has 4
    // after it and may give way if the door keeps 4; the 8th has only 3 and may not. The new one
    // itself has none after it, and may go only if the door keeps none.
    const std::int64_t after = plain.Joins() + 1 - joined;
    if (after < plain.MostConnected()) {
        return Fault(fmt::format(
            "a connected caller gave way once only {} others had come to be connected after it, fewer than the {} that "
            "the door keeps beside the seat",
            after, plain.MostConnected()));
    }
}

void DoorTrial::Free(int place) {
    // Taken before the place is freed, after which the table may no longer know who held it.
    moved_.push_back(plain_->At(place).caller.machine);
    door_->Free(place);
    // The shadow is spared only the calls that were not let in; everything else that happens it
    // hears like the others.
    shadow_->Free(place);
    plain_->Free(place);
    if (narrate) narrate(fmt::format("{} is free  {}", place, DescribePlaces()));
}

void DoorTrial::Arrive(int place, const Caller& caller, bool hasEndedItsHandshake) {
    ++reached_.arrived;
    moved_.push_back(caller.machine);
    // The holder from before may lose its place to the caller found here, so the count of its
    // machine is checked too.
    moved_.push_back(plain_->At(place).caller.machine);
    door_->Arrived(place, caller, hasEndedItsHandshake);
    shadow_->Arrived(place, caller, hasEndedItsHandshake);
    plain_->Arrived(place, caller, hasEndedItsHandshake);
    if (narrate) {
        narrate(fmt::format("{}:{} #{:x} is found at {}{}  {}", caller.machine, caller.port, caller.callNumber, place,
                            hasEndedItsHandshake ? ", its handshake ended" : "", DescribePlaces()));
    }
}

void DoorTrial::Bring(Crowd crowd, int size, Door::Milliseconds spacing, std::uint8_t base) {
    if (narrate) narrate(fmt::format("a crowd {} of {}, {} ms apart", static_cast<int>(crowd), size, spacing));
    // Each step of the base moves the crowd by 256 machines: base 0 starts at 65536 and base 1 at
    // 65792. Two crowds of 64 from them share no machine, while two of 1000 overlap.
    const Machine fromThousands = kThousands + Machine{base} * 256;
    for (int each = 0; each < size && !fault_ && callsLeft_ > 0; ++each) {
        // Time passes between calls and not before the first, so 200 calls 1 ms apart take 199 ms.
        if (each > 0) now_ += spacing;
        const auto i = static_cast<std::uint32_t>(each);
        // The two lowest bits choose what a forger bears, so a crowd of them goes through all four
        // kinds in turn.
        const auto bearing = static_cast<std::uint8_t>(i);
        const auto port = static_cast<std::uint16_t>(2000 + i);
        Caller caller;
        switch (crowd) {
            // Here continue goes on to the next caller, past the real call below the switch.
            case Crowd::ForgedFromThousands: Forge({fromThousands + i, PortFrom(0), kForged | i}, bearing); continue;
            case Crowd::ForgedFromOneMachine: Forge({base, port, kForged | i}, bearing); continue;
            case Crowd::ForgedInTheHoldersNames: {
                // Where a place is free, in the name of the caller at the machine's first port.
                const PlainDoor::Place& there = plain_->At(static_cast<int>(i) % plain_->Places());
                // The place is looked up anew for each call, and goes round the door from the
                // first place to the last.
                caller = there.holder == Holder::Nobody ? Caller{base, PortFrom(0), NumberAt(base, PortFrom(0))}
                                                        : there.caller;
                // Every second call has a forged number; the others bear the true one and look
                // like the holder calling again.
                if (i % 2 == 1) caller.callNumber = kForged | i;
                Forge(caller, bearing);
                continue;
            }
            case Crowd::ConnectingFromThousands:
            case Crowd::CallingFromThousands:
                caller = {fromThousands + i, PortFrom(0), NumberAt(fromThousands + i, PortFrom(0))};
                break;
            case Crowd::ConnectingFromOneMachine:
            case Crowd::CallingFromOneMachine: caller = {base, port, NumberAt(base, port)}; break;
            case Crowd::Count: return;
        }
        CallAndProve(caller);
        // Crowds that only call stay in their handshakes and fill the door; the connecting ones go
        // on to end theirs.
        if (fault_ || (crowd != Crowd::ConnectingFromThousands && crowd != Crowd::ConnectingFromOneMachine)) continue;
        const std::optional<int> place = plain_->PlaceOf(caller.machine, caller.port);
        // A caller that was turned away has no place, and one that was connected or seated before
        // has no handshake left to end here.
        if (place && plain_->At(*place).holder == Holder::Calling) EndHandshake(*place);
    }
}

std::uint32_t DoorTrial::NumberAt(Machine machine, std::uint16_t port) const {
    if (const auto chosen = numbers_.find({machine, port}); chosen != numbers_.end()) return chosen->second;
    // Worked out from the address, so a caller that has never called anew keeps its number without
    // being stored: machine 0 at port 1000 has 40503000. The mask keeps the forged bit clear.
    return (machine * 2654435761U ^ port * 40503U) & ~kForged;
}

DoorTrial::Caller DoorTrial::CallerFrom(Input& input) {
    const Machine machine = input.Next();
    const std::uint16_t port = PortFrom(input.Next());
    return {machine, port, NumberAt(machine, port)};
}

// Goes round if there are too few: with three places that fit, an nth of 5 gives the last of them.
// Gives nothing if none fits.
std::optional<int> DoorTrial::NthPlace(std::uint8_t nth, const std::function<bool(int)>& fits) const {
    std::vector<int> fitting;
    for (int place = 0; place < plain_->Places(); ++place) {
        if (fits(place)) fitting.push_back(place);
    }
    if (fitting.empty()) return std::nullopt;
    return fitting[nth % fitting.size()];
}

void DoorTrial::Compare() {
    if (fault_) return;
    // Indexed by the value of Holder, so the words must stay in the order of its values.
    static constexpr std::array<std::string_view, 4> kHolders{"nobody", "a caller in its handshake",
                                                              "a connected caller", "the seat"};
    // By machine, its places: of those that hold places, and of those that the step moved.
    std::map<Machine, int> placesOf;
    // Entered with a count of 0, so that a machine which has just lost its last place is checked
    // as well; a count that the door forgot to lower would show here.
    for (const Machine machine : moved_) placesOf.try_emplace(machine, 0);
    for (int place = 0; place < plain_->Places(); ++place) {
        const PlainDoor::Place& expected = plain_->At(place);
        const Holder holder = door_->HolderOf(place);
        const bool isHeld = expected.holder != Holder::Nobody;
        if (holder != expected.holder) {
            return Fault(fmt::format("the door takes place {} to be held by {}, where the table says {}", place,
                                     kHolders[static_cast<int>(holder)], kHolders[static_cast<int>(expected.holder)]));
        }
        // Who the caller is matters only at a held place; a free one may keep any remains.
        if (isHeld && door_->CallerAt(place) != expected.caller) {
            return Fault(fmt::format("the door takes place {} to be held by another caller than the table", place));
        }
        if (shadow_->HolderOf(place) != holder || (isHeld && shadow_->CallerAt(place) != expected.caller)) {
            return Fault(fmt::format(
                "place {} is held otherwise than had the door not been told of the calls that it let not in", place));
        }
        if (isHeld) ++placesOf[expected.caller.machine];
    }
    // Looks at the machines that hold places or were moved, and not at every one that ever called,
    // which keeps a step cheap after crowds of thousands.
    for (const auto& [machine, held] : placesOf) {
        if (door_->PlacesOf(machine) != held || shadow_->PlacesOf(machine) != held) {
            return Fault(fmt::format("the door counts {} places held from machine {}, where there are {}",
                                     door_->PlacesOf(machine), machine, held));
        }
        const bool isCoolingDown = plain_->IsCoolingDown(machine, now_);
        if (door_->IsCoolingDown(machine, now_) != isCoolingDown ||
            shadow_->IsCoolingDown(machine, now_) != isCoolingDown) {
            return Fault(
                fmt::format("the door takes machine {} {}to be cooling down", machine, isCoolingDown ? "not " : ""));
        }
    }
}

// The places as the door holds them: . free, c a caller in its handshake, C connected, S the seat.
std::string DoorTrial::DescribePlaces() const {
    // Read from the door on trial and not from the table, so a fault shows the places as the door
    // has them, wrong or not.
    std::string places;
    for (int place = 0; place < door_->Places(); ++place) {
        switch (door_->HolderOf(place)) {
            case Holder::Nobody: places += '.'; break;
            case Holder::Calling: places += 'c'; break;
            case Holder::Connected: places += 'C'; break;
            case Holder::Seat: places += 'S'; break;
        }
    }
    return places;
}

// Keeps the first fault and ignores later ones, which may only follow from it. The loops in Run
// and Bring stop once it is set, and the places are described at once, while the door still
// stands.
void DoorTrial::Fault(std::string rule) {
    if (!fault_) fault_ = fmt::format("step {}, at {} ms: {}; the places: {}", steps_, now_, rule, DescribePlaces());
}

}  // namespace tl
