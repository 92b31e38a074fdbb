#include "fuzz_door/door_trial.h"

#include <fmt/format.h>

#include <array>

namespace tl {
namespace {

using Answer = Door::Answer;
using Holder = Door::Holder;
using Way = Door::Answer::Way;

// A caller chooses its numbers without this bit, so a call that bears it is never followed by its handshake's end.
constexpr std::uint32_t kForged = 0x8000'0000;
// The machines of crowds from thousands lie above those that one byte names.
constexpr Door::Machine kThousands = 0x1'0000;
constexpr int kPortsOfOneMachine = 16;

std::uint16_t PortFrom(std::uint8_t byte) {
    return static_cast<std::uint16_t>(1000 + byte % kPortsOfOneMachine);
}

std::string Describe(const Answer& answer) {
    switch (answer.way) {
        case Way::LetThrough: return "let through";
        case Way::TurnAway: return fmt::format("turned away, told {}", static_cast<int>(answer.told));
        case Way::Unanswered: return "left unanswered";
        case Way::LetIn: break;
    }
    if (!answer.givesWay) return fmt::format("let in at {}", answer.place);
    return fmt::format("let in at {} once {} gave way, told {}", answer.place, *answer.givesWay,
                       static_cast<int>(answer.told));
}

std::string Describe(const std::optional<int>& givesWay) {
    return givesWay ? fmt::format("{} gives way", *givesWay) : "nobody gives way";
}

bool IsSame(const Answer& one, const Answer& other) {
    if (one.way != other.way) return false;
    if (one.way == Way::TurnAway) return one.told == other.told;
    return one.way != Way::LetIn || (one.place == other.place && one.givesWay == other.givesWay);
}

}  // namespace

// The bytes of the input, read from the front.
struct DoorTrial::Input {
    std::string_view bytes;

    bool IsOver() const { return bytes.empty(); }
    std::uint8_t Next() {
        if (bytes.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& choices) {
        return choices[Next() % N];
    }
};

std::optional<std::string> DoorTrial::Run(std::string_view bytes) {
    Input input{bytes};
    const int places = 2 + input.Next() % (kMostPlaces - 1);
    const int mostConnected = input.Next() % (places - 1);
    door_.emplace(places, mostConnected);
    shadow_.emplace(places, mostConnected);
    plain_.emplace(places, mostConnected);
    now_ = 0;
    callsLeft_ = kMostCalls;
    steps_ = 0;
    numbers_.clear();
    fault_.reset();
    reached_ = {};
    if (narrate) narrate(fmt::format("{} places, {} connected beside the seat", places, mostConnected));

    while (!input.IsOver() && !fault_ && callsLeft_ > 0) Step(input);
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
    moved_ = {};
    return fault_;
}

void DoorTrial::Step(Input& input) {
    ++steps_;
    moved_.clear();
    switch (static_cast<AtTheDoor>(input.Next() % static_cast<int>(AtTheDoor::Count))) {
        case AtTheDoor::Call: Call(CallerFrom(input)); break;
        case AtTheDoor::CallAnew: {
            Caller caller = CallerFrom(input);
            caller.callNumber = (caller.callNumber + 1) & ~kForged;
            numbers_[{caller.machine, caller.port}] = caller.callNumber;
            Call(caller);
            break;
        }
        case AtTheDoor::Forge: {
            Caller caller = CallerFrom(input);
            const std::uint8_t number = input.Next();
            caller.callNumber = number < 0x80 ? kForged | number : NumberAt(caller.machine, PortFrom(number));
            Call(caller);
            break;
        }
        case AtTheDoor::HandshakeEnds: {
            const auto isEnding = [this](int place) {
                return plain_->At(place).holder == Holder::Calling && !IsForged(plain_->At(place).caller);
            };
            if (const std::optional<int> place = NthPlace(input.Next(), isEnding)) EndHandshake(*place);
            break;
        }
        case AtTheDoor::Leave: {
            const auto isHeld = [this](int place) { return plain_->At(place).holder != Holder::Nobody; };
            if (const std::optional<int> place = NthPlace(input.Next(), isHeld)) Free(*place);
            break;
        }
        case AtTheDoor::Seat: {
            // The frame seats a connection that it has been told of, and so whose handshake has ended.
            std::vector<int> connected;
            for (int place = 0; place < plain_->Places(); ++place) {
                const Holder holder = plain_->At(place).holder;
                if (holder == Holder::Connected || holder == Holder::Seat) connected.push_back(place);
            }
            const std::size_t nth = input.Next() % (connected.size() + 1);
            Seat(nth < connected.size() ? std::optional(connected[nth]) : std::nullopt);
            break;
        }
        case AtTheDoor::Arrived: {
            const int place = input.Next() % plain_->Places();
            Arrive(place, CallerFrom(input));
            break;
        }
        case AtTheDoor::Pause: {
            const Door::Milliseconds pause = input.Pick(kPauses);
            moved_ = plain_->CoolingDown(now_);
            now_ += pause;
            if (narrate) narrate(fmt::format("{} ms pass", pause));
            break;
        }
        case AtTheDoor::Crowd: {
            const auto crowd = static_cast<Crowd>(input.Next() % static_cast<int>(Crowd::Count));
            const int size = input.Pick(kCrowdSizes);
            const Door::Milliseconds spacing = input.Pick(kSpacings);
            Bring(crowd, size, spacing, input.Next());
            break;
        }
        case AtTheDoor::Count: break;
    }
    Compare();
}

void DoorTrial::Call(const Caller& caller) {
    --callsLeft_;
    const Answer answer = door_->Call(caller, now_);
    if (narrate) {
        narrate(fmt::format("{}:{} #{:x} calls: {}  {}", caller.machine, caller.port, caller.callNumber,
                            Describe(answer), DescribePlaces()));
    }
    const PlainDoor& plain = *plain_;
    const int places = plain.Places();
    moved_.push_back(caller.machine);
    if (answer.way == Way::LetIn && (answer.place < 0 || answer.place >= places)) {
        return Fault(fmt::format("a call was let in at {}, which is no place", answer.place));
    }
    if (answer.givesWay && (*answer.givesWay < 0 || *answer.givesWay >= places)) {
        return Fault(fmt::format("place {}, which is no place, gave way to a call", *answer.givesWay));
    }

    bool isFullBesideTheSeat = true;
    bool isSeated = false;
    for (int place = 0; place < places; ++place) {
        isFullBesideTheSeat = isFullBesideTheSeat && plain.At(place).holder != Holder::Nobody;
        isSeated = isSeated || plain.At(place).holder == Holder::Seat;
    }
    isFullBesideTheSeat = isFullBesideTheSeat && isSeated;
    if (answer.way == Way::TurnAway && answer.told == Farewell::Refused) {
        if (!isFullBesideTheSeat) return Fault("a call was refused while a place was free or nobody was seated");
        ++reached_.refusedBesideTheSeat;
    } else if (answer.way == Way::TurnAway) {
        const bool isCoolingDown = plain.IsCoolingDown(caller.machine, now_);
        const bool isAtItsLimit = plain.ConnectedFrom(caller.machine) >= Door::kMostPlacesForOneMachine;
        bool isFull = true;
        for (int place = 0; place < places; ++place) {
            const Holder holder = plain.At(place).holder;
            if (holder == Holder::Nobody || holder == Holder::Calling) isFull = false;
        }
        if (answer.told != Farewell::Crowded) return Fault("a call turned away was told otherwise than Crowded");
        if (!isCoolingDown && !isAtItsLimit && !isFull && !plain.PlaceOf(caller)) {
            return Fault(
                "a call was turned away from a machine that is not cooling down nor at its limit, while a place was "
                "free or held by a caller in its handshake");
        }
        if (isCoolingDown) {
            ++reached_.turnedAwayCoolingDown;
        } else if (isAtItsLimit) {
            ++reached_.turnedAwayForItsMachine;
        } else {
            ++reached_.turnedAwayFull;
        }
    }
    if (answer.way == Way::Unanswered) {
        if (!isFullBesideTheSeat) {
            return Fault("a call was left unanswered while a place was free or nobody was seated");
        }
        ++reached_.unansweredBesideTheSeat;
    }
    if (answer.way == Way::LetIn && isFullBesideTheSeat) {
        return Fault("a call was let in while every place was held, one by the seat");
    }
    if (answer.givesWay) {
        const PlainDoor::Place& giving = plain.At(*answer.givesWay);
        moved_.push_back(giving.caller.machine);
        if (giving.holder == Holder::Seat) return Fault("the seat gave its place up for a call");
        if (giving.holder == Holder::Connected) {
            return Fault("a caller that had ended its handshake gave its place up for a call");
        }
        if (giving.holder == Holder::Nobody) return Fault("a place that nobody held gave way to a call");
        if (answer.told != Farewell::Crowded)
            return Fault("a caller that gave way to a call was told otherwise than Crowded");
        ++reached_.gaveWayToACall;
    }
    if (answer.way == Way::LetIn) ++reached_.letIn;

    const Answer expected = plain_->Call(caller, now_);
    if (!IsSame(answer, expected)) {
        return Fault(fmt::format("a call was {}, where the table says {}", Describe(answer), Describe(expected)));
    }
    if (answer.way == Way::LetIn) {
        if (const Answer shadows = shadow_->Call(caller, now_); !IsSame(shadows, answer)) {
            return Fault(fmt::format("a call was {}, but {} had the door not been told of what it refused before",
                                     Describe(answer), Describe(shadows)));
        }
    }
}

void DoorTrial::EndHandshake(int place) {
    const std::optional<int> givesWay = door_->HandshakeEnded(place, now_);
    if (narrate) narrate(fmt::format("the handshake at {} ends: {}  {}", place, Describe(givesWay), DescribePlaces()));
    const PlainDoor& plain = *plain_;
    const Machine machine = plain.At(place).caller.machine;
    moved_.push_back(machine);
    if (givesWay && (*givesWay < 0 || *givesWay >= plain.Places())) {
        return Fault(fmt::format("place {}, which is no place, gave way as a handshake ended", *givesWay));
    }
    if (givesWay) {
        const PlainDoor::Place& giving = plain.At(*givesWay);
        moved_.push_back(giving.caller.machine);
        const bool isOverItsLimit = plain.ConnectedFrom(machine) + 1 > Door::kMostPlacesForOneMachine;
        if (giving.holder == Holder::Seat) return Fault("the seat gave its place up as a handshake ended");
        if (*givesWay == place && isOverItsLimit) {
            ++reached_.gaveWayForItsMachine;
        } else if (*givesWay != place && giving.holder != Holder::Connected) {
            return Fault("a caller that had not ended its handshake gave way as another's ended");
        } else {
            // Those that came to be connected after it, the one whose handshake has just ended included.
            const std::int64_t after = *givesWay == place ? 0 : plain.Joins() + 1 - giving.joined;
            if (after < plain.MostConnected()) {
                return Fault(
                    fmt::format("a connected caller gave way once only {} others had come to be connected after "
                                "it, fewer than the {} that the door keeps beside the seat",
                                after, plain.MostConnected()));
            }
            ++reached_.gaveWayToTheConnected;
        }
    }
    if (givesWay != place) ++reached_.connected;

    const std::optional<int> expected = plain_->HandshakeEnded(place, now_);
    if (givesWay != expected) {
        return Fault(
            fmt::format("as a handshake ended, {}, where the table says {}", Describe(givesWay), Describe(expected)));
    }
    if (const std::optional<int> shadows = shadow_->HandshakeEnded(place, now_); shadows != givesWay) {
        return Fault(
            fmt::format("as a handshake ended, {}, but {} had the door not been told of what it refused before",
                        Describe(givesWay), Describe(shadows)));
    }
}

void DoorTrial::Seat(std::optional<int> place) {
    std::optional<int> seat;
    for (int each = 0; each < plain_->Places(); ++each) {
        if (plain_->At(each).holder == Holder::Seat) seat = each;
    }
    if (place && place != seat) ++reached_.seated;
    if (seat && place != seat) ++reached_.seatsLetGo;
    door_->Seat(place);
    shadow_->Seat(place);
    plain_->Seat(place);
    if (narrate)
        narrate(fmt::format("the seat is {}  {}", place ? fmt::format("at {}", *place) : "let go", DescribePlaces()));
}

void DoorTrial::Free(int place) {
    moved_.push_back(plain_->At(place).caller.machine);
    door_->Free(place);
    shadow_->Free(place);
    plain_->Free(place);
    if (narrate) narrate(fmt::format("{} is free  {}", place, DescribePlaces()));
}

void DoorTrial::Arrive(int place, const Caller& caller) {
    ++reached_.arrived;
    moved_.push_back(caller.machine);
    moved_.push_back(plain_->At(place).caller.machine);
    if (const std::optional<int> held = plain_->PlaceOf(caller)) moved_.push_back(plain_->At(*held).caller.machine);
    door_->Arrived(place, caller);
    shadow_->Arrived(place, caller);
    plain_->Arrived(place, caller);
    if (narrate) {
        narrate(fmt::format("{}:{} #{:x} is found at {}  {}", caller.machine, caller.port, caller.callNumber, place,
                            DescribePlaces()));
    }
}

void DoorTrial::Bring(Crowd crowd, int size, Door::Milliseconds spacing, std::uint8_t base) {
    if (narrate) narrate(fmt::format("a crowd {} of {}, {} ms apart", static_cast<int>(crowd), size, spacing));
    const Machine fromThousands = kThousands + Machine{base} * 256;
    for (int each = 0; each < size && !fault_ && callsLeft_ > 0; ++each) {
        if (each > 0) now_ += spacing;
        const auto i = static_cast<std::uint32_t>(each);
        const auto port = static_cast<std::uint16_t>(2000 + i);
        Caller caller;
        switch (crowd) {
            case Crowd::ForgedFromThousands: caller = {fromThousands + i, PortFrom(0), kForged | i}; break;
            case Crowd::ForgedFromOneMachine: caller = {base, port, kForged | i}; break;
            case Crowd::ForgedAmongThemOneMachinesAddress:
                caller = i % 16 == 0 ? Caller{base, PortFrom(0), kForged | i}
                                     : Caller{fromThousands + i, PortFrom(0), kForged | i};
                break;
            case Crowd::ConnectingFromThousands:
            case Crowd::CallingFromThousands:
                caller = {fromThousands + i, PortFrom(0), NumberAt(fromThousands + i, PortFrom(0))};
                break;
            case Crowd::ConnectingFromOneMachine: caller = {base, port, NumberAt(base, port)}; break;
            case Crowd::Count: return;
        }
        Call(caller);
        if (fault_ || (crowd != Crowd::ConnectingFromThousands && crowd != Crowd::ConnectingFromOneMachine)) continue;
        const std::optional<int> place = plain_->PlaceOf(caller);
        if (place && plain_->At(*place).holder == Holder::Calling) EndHandshake(*place);
    }
}

std::uint32_t DoorTrial::NumberAt(Machine machine, std::uint16_t port) const {
    if (const auto chosen = numbers_.find({machine, port}); chosen != numbers_.end()) return chosen->second;
    return (machine * 2654435761U ^ port * 40503U) & ~kForged;
}

bool DoorTrial::IsForged(const Caller& caller) const {
    return (caller.callNumber & kForged) != 0 || caller.callNumber != NumberAt(caller.machine, caller.port);
}

DoorTrial::Caller DoorTrial::CallerFrom(Input& input) {
    const Machine machine = input.Next();
    const std::uint16_t port = PortFrom(input.Next());
    return {machine, port, NumberAt(machine, port)};
}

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
    static constexpr std::array<std::string_view, 4> kHolders{"nobody", "a caller in its handshake",
                                                              "a connected caller", "the seat"};
    // By machine, its places whose handshakes have ended: of those that hold places, and of those that the step moved.
    std::map<Machine, int> connectedFrom;
    for (const Machine machine : moved_) connectedFrom.try_emplace(machine, 0);
    for (int place = 0; place < plain_->Places(); ++place) {
        const PlainDoor::Place& expected = plain_->At(place);
        const Holder holder = door_->HolderOf(place);
        const bool isHeld = expected.holder != Holder::Nobody;
        if (holder != expected.holder) {
            return Fault(fmt::format("the door takes place {} to be held by {}, where the table says {}", place,
                                     kHolders[static_cast<int>(holder)], kHolders[static_cast<int>(expected.holder)]));
        }
        if (isHeld && door_->CallerAt(place) != expected.caller) {
            return Fault(fmt::format("the door takes place {} to be held by another caller than the table", place));
        }
        if (shadow_->HolderOf(place) != holder || (isHeld && shadow_->CallerAt(place) != expected.caller)) {
            return Fault(
                fmt::format("place {} is held otherwise than had the door not been told of what it refused", place));
        }
        if (isHeld) connectedFrom[expected.caller.machine] += holder == Holder::Calling ? 0 : 1;
    }
    for (const auto& [machine, connected] : connectedFrom) {
        if (door_->ConnectedFrom(machine) != connected || shadow_->ConnectedFrom(machine) != connected) {
            return Fault(fmt::format("the door counts {} connected places from machine {}, where there are {}",
                                     door_->ConnectedFrom(machine), machine, connected));
        }
        const bool isCoolingDown = plain_->IsCoolingDown(machine, now_);
        if (door_->IsCoolingDown(machine, now_) != isCoolingDown ||
            shadow_->IsCoolingDown(machine, now_) != isCoolingDown) {
            return Fault(
                fmt::format("the door takes machine {} {}to be cooling down", machine, isCoolingDown ? "not " : ""));
        }
    }
}

// The places as the door holds them: . free, c a caller in its handshake (f if forged), C connected, S the seat.
std::string DoorTrial::DescribePlaces() const {
    std::string places;
    for (int place = 0; place < door_->Places(); ++place) {
        switch (door_->HolderOf(place)) {
            case Holder::Nobody: places += '.'; break;
            case Holder::Calling: places += IsForged(door_->CallerAt(place)) ? 'f' : 'c'; break;
            case Holder::Connected: places += 'C'; break;
            case Holder::Seat: places += 'S'; break;
        }
    }
    return places;
}

void DoorTrial::Fault(std::string rule) {
    if (!fault_) fault_ = fmt::format("step {}, at {} ms: {}; the places: {}", steps_, now_, rule, DescribePlaces());
}

}  // namespace tl
