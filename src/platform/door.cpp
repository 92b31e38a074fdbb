/*
 * Decides which callers get a place at the host and which one gives way. Call lets a proven caller
 * in, HandshakeEnded moves it to the line of connected callers, and Seat takes it out of that line
 * or puts it back at the end. These changes go through Hold and Release, which keep the lines, the
 * address map and the counts by machine in step. Release alone does not make a place free: Free
 * also sets its bit.
 */
#include "platform/door.h"

#include <bit>
#include <cassert>

namespace tl {
namespace {

Door::Answer Answered(Door::Answer::Way way, Farewell told = Farewell::Crowded) {
    Door::Answer answer;
    answer.way = way;
    answer.told = told;
    return answer;
}

// The port fills the low 16 bits, so no two pairs share a key: machine 1 with port 5 gives 65541.
std::uint64_t AddressOf(const Door::Caller& caller) {
    return std::uint64_t{caller.machine} << 16 | caller.port;
}

}  // namespace

Door::Door(int places, int mostConnected)
    : places_(static_cast<std::size_t>(places)), free_((places + 63) / 64), mostConnected_(mostConnected) {
    assert(mostConnected >= 0 && mostConnected < places - 1);
    // Bits past the last place stay clear, so LowestFree cannot return a place that does not
    // exist.
    for (int place = 0; place < places; ++place) free_[place / 64] |= std::uint64_t{1} << (place % 64);
}

Door::Answer Door::Call(const Caller& caller, bool isProven, Milliseconds now) {
    // Tested before the proof, so a call from an address that holds a place is not even answered
    // with one.
    if (holding_.contains(AddressOf(caller))) return Answered(Answer::Way::Drop);
    if (!isProven) return Answered(Answer::Way::Prove);
    if (IsCoolingDown(caller.machine, now) || PlacesOf(caller.machine) >= kMostPlacesForOneMachine) {
        return Answered(Answer::Way::TurnAway);
    }
    const int place = LowestFree();
    if (place == kNone) {
        const bool isSeatHeld = seat_ != kNone && places_[seat_].holder == Holder::Seat;
        return Answered(Answer::Way::TurnAway, isSeatHeld ? Farewell::Refused : Farewell::Crowded);
    }
    Hold(place, Holder::Calling, caller);
    Answer answer = Answered(Answer::Way::LetIn);
    answer.place = place;
    return answer;
}

std::optional<int> Door::HandshakeEnded(int place, Milliseconds now) {
    // An ending reported twice, or for a caller already seated, changes nothing.
    if (places_[place].holder != Holder::Calling) return std::nullopt;
    const Caller caller = places_[place].caller;
    Release(place);
    Hold(place, Holder::Connected, caller);
    return MakeRoomBesideTheSeat(now);
}

// The seat is taken before the one let go of joins the callers beside it: a caller moved from beside the seat to the
// seat leaves room for the one that it takes over from, and is never the one that gives way for it.
std::optional<int> Door::Seat(std::optional<int> place, Milliseconds now) {
    // Seating the same place again lets nobody go.
    const int letGo = seat_ != kNone && seat_ != place && places_[seat_].holder == Holder::Seat ? seat_ : kNone;
    seat_ = kNone;
    if (place && places_[*place].holder != Holder::Nobody) {
        seat_ = *place;
        const Caller caller = places_[*place].caller;
        Release(*place);
        Hold(*place, Holder::Seat, caller);
    }
    if (letGo == kNone) return std::nullopt;
    const Caller caller = places_[letGo].caller;
    Release(letGo);
    Hold(letGo, Holder::Connected, caller);
    return MakeRoomBesideTheSeat(now);
}

void Door::Free(int place) {
    if (places_[place].holder == Holder::Nobody) return;
    if (place == seat_) seat_ = kNone;
    Release(place);
    free_[place / 64] |= std::uint64_t{1} << (place % 64);
}

void Door::Arrived(int place, const Caller& caller, bool hasEndedItsHandshake) {
    // Freed before the lookup, so a caller already known at this place is not found again. One
    // known at another place loses that place, as an address holds only one.
    Free(place);
    if (const auto held = holding_.find(AddressOf(caller)); held != holding_.end()) Free(held->second);
    Hold(place, hasEndedItsHandshake ? Holder::Connected : Holder::Calling, caller);
}

int Door::PlacesOf(Machine machine) const {
    const auto found = placesOf_.find(machine);
    return found == placesOf_.end() ? 0 : found->second;
}

bool Door::IsCoolingDown(Machine machine, Milliseconds now) const {
    const auto found = coolingUntil_.find(machine);
    // The end itself is outside: a machine cooling from 10000 is turned away until 11999 and may
    // call at 12000.
    return found != coolingUntil_.end() && now < found->second;
}

// Takes a free place, or one just released.
void Door::Hold(int place, Holder holder, const Caller& caller) {
    Place& held = places_[place];
    free_[place / 64] &= ~(std::uint64_t{1} << (place % 64));
    held.holder = holder;
    held.caller = caller;
    holding_[AddressOf(caller)] = place;
    ++placesOf_[caller.machine];
    if (Line* line = LineOf(holder)) Join(*line, place);
}

// Leaves the place held by nobody, but not yet free.
void Door::Release(int place) {
    Place& held = places_[place];
    if (Line* line = LineOf(held.holder)) Leave(*line, place);
    // Needs a place that is held, whose machine therefore has a count. A count that reaches zero
    // is erased, so the map lists only machines that hold places.
    if (const auto found = placesOf_.find(held.caller.machine); --found->second == 0) placesOf_.erase(found);
    holding_.erase(AddressOf(held.caller));
    held.holder = Holder::Nobody;
}

void Door::Join(Line& line, int place) {
    places_[place].before = line.last;
    places_[place].after = kNone;
    (line.last == kNone ? line.first : places_[line.last].after) = place;
    line.last = place;
    ++line.length;
}

// The neighbours are joined to each other, or the line's ends moved, so leaving takes the same
// time anywhere in the line.
void Door::Leave(Line& line, int place) {
    Place& leaving = places_[place];
    (leaving.before == kNone ? line.first : places_[leaving.before].after) = leaving.after;
    (leaving.after == kNone ? line.last : places_[leaving.after].before) = leaving.before;
    leaving.before = leaving.after = kNone;
    --line.length;
}

Door::Line* Door::LineOf(Holder holder) {
    switch (holder) {
        case Holder::Calling: return &calling_;
        case Holder::Connected: return &connected_;
        // The seat stands in no line, so it is never chosen to give way.
        default: return nullptr;
    }
}

int Door::LowestFree() const {
    for (std::size_t word = 0; word < free_.size(); ++word) {
        // With the first word empty and bit 6 the lowest set in the second, this gives 64 + 6 =
        // 70.
        if (free_[word] != 0) return static_cast<int>(word * 64) + std::countr_zero(free_[word]);
    }
    return kNone;
}

// The caller that ended its handshake first gives way once more than the most beside the seat have ended theirs.
std::optional<int> Door::MakeRoomBesideTheSeat(Milliseconds now) {
    // With a limit of 2, the third caller to connect makes the first leave. With a limit of 0 the
    // newcomer itself leaves.
    if (connected_.length <= mostConnected_) return std::nullopt;
    const int givesWay = connected_.first;
    CoolDown(places_[givesWay].caller.machine, now);
    Free(givesWay);
    return givesWay;
}

void Door::CoolDown(Machine machine, Milliseconds now) {
    // Machines whose time is up are cleared out only when the map is full. A machine already in it
    // can still have its time extended then.
    if (coolingUntil_.size() >= kMostMachinesCoolingDown) {
        std::erase_if(coolingUntil_, [now](const auto& each) { return each.second <= now; });
    }
    if (coolingUntil_.size() < kMostMachinesCoolingDown || coolingUntil_.contains(machine)) {
        coolingUntil_[machine] = now + kCoolingDown;
    }
}

}  // namespace tl
