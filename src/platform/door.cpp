#include "platform/door.h"

#include <bit>
#include <cassert>

namespace tl {
namespace {

Door::Answer Answered(Door::Answer::Way way) {
    Door::Answer answer;
    answer.way = way;
    return answer;
}

}  // namespace

Door::Door(int places, int mostConnected)
    : places_(static_cast<std::size_t>(places)), free_((places + 63) / 64), mostConnected_(mostConnected) {
    assert(mostConnected >= 0 && mostConnected < places - 1);
    for (int place = 0; place < places; ++place) free_[place / 64] |= std::uint64_t{1} << (place % 64);
}

std::size_t Door::CallerHash::operator()(const Caller& caller) const {
    const std::uint64_t key = (std::uint64_t{caller.machine} << 32 | caller.callNumber) ^ caller.port;
    return std::hash<std::uint64_t>{}(key * 0x9E3779B97F4A7C15ULL);
}

Door::Answer Door::Call(const Caller& caller, Milliseconds now) {
    if (holding_.contains(caller)) return Answered(Answer::Way::LetThrough);
    if (IsCoolingDown(caller.machine, now) || ConnectedFrom(caller.machine) >= kMostPlacesForOneMachine) {
        return Answered(Answer::Way::TurnAway);
    }
    Answer answer = Answered(Answer::Way::LetIn);
    if (LowestFree() == kNone) {
        if (seat_ != kNone && places_[seat_].holder == Holder::Seat) return LeaveUnanswered(caller);
        if (calling_.first == kNone) return Answered(Answer::Way::TurnAway);
        answer.givesWay = calling_.first;
        Free(calling_.first);
    }
    answer.place = LowestFree();
    Hold(answer.place, Holder::Calling, caller);
    return answer;
}

std::optional<int> Door::HandshakeEnded(int place, Milliseconds now) {
    if (places_[place].holder != Holder::Calling) return std::nullopt;
    const Caller caller = places_[place].caller;
    Release(place);
    Hold(place, Holder::Connected, caller);
    if (ConnectedFrom(caller.machine) > kMostPlacesForOneMachine) {
        Free(place);
        return place;
    }
    if (connected_.length <= mostConnected_) return std::nullopt;
    const int givesWay = connected_.first;
    CoolDown(places_[givesWay].caller.machine, now);
    Free(givesWay);
    return givesWay;
}

void Door::Seat(std::optional<int> place) {
    if (seat_ != kNone && seat_ != place && places_[seat_].holder == Holder::Seat) {
        const Caller caller = places_[seat_].caller;
        Release(seat_);
        Hold(seat_, Holder::Connected, caller);
    }
    seat_ = place.value_or(kNone);
    if (place && places_[*place].holder == Holder::Connected) {
        const Caller caller = places_[*place].caller;
        Release(*place);
        Hold(*place, Holder::Seat, caller);
    }
}

void Door::Free(int place) {
    if (places_[place].holder == Holder::Nobody) return;
    Release(place);
    free_[place / 64] |= std::uint64_t{1} << (place % 64);
}

void Door::Arrived(int place, const Caller& caller) {
    Free(place);
    if (const auto held = holding_.find(caller); held != holding_.end()) Free(held->second);
    Hold(place, Holder::Calling, caller);
}

int Door::ConnectedFrom(Machine machine) const {
    const auto found = connectedFrom_.find(machine);
    return found == connectedFrom_.end() ? 0 : found->second;
}

bool Door::IsCoolingDown(Machine machine, Milliseconds now) const {
    const auto found = coolingUntil_.find(machine);
    return found != coolingUntil_.end() && now < found->second;
}

// Takes a free place, or one just released.
void Door::Hold(int place, Holder holder, const Caller& caller) {
    Place& held = places_[place];
    free_[place / 64] &= ~(std::uint64_t{1} << (place % 64));
    held.holder = holder;
    held.caller = caller;
    holding_[caller] = place;
    if (holder != Holder::Calling) ++connectedFrom_[caller.machine];
    if (Line* line = LineOf(holder)) Join(*line, place);
}

// Leaves the place held by nobody, but not yet free.
void Door::Release(int place) {
    Place& held = places_[place];
    if (Line* line = LineOf(held.holder)) Leave(*line, place);
    if (held.holder != Holder::Calling) {
        if (const auto found = connectedFrom_.find(held.caller.machine); --found->second == 0) {
            connectedFrom_.erase(found);
        }
    }
    holding_.erase(held.caller);
    held.holder = Holder::Nobody;
}

void Door::Join(Line& line, int place) {
    places_[place].before = line.last;
    places_[place].after = kNone;
    (line.last == kNone ? line.first : places_[line.last].after) = place;
    line.last = place;
    ++line.length;
}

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
        default: return nullptr;
    }
}

int Door::LowestFree() const {
    for (std::size_t word = 0; word < free_.size(); ++word) {
        if (free_[word] != 0) return static_cast<int>(word * 64) + std::countr_zero(free_[word]);
    }
    return kNone;
}

void Door::CoolDown(Machine machine, Milliseconds now) {
    if (coolingUntil_.size() >= kMostMachinesCoolingDown) {
        std::erase_if(coolingUntil_, [now](const auto& each) { return each.second <= now; });
    }
    if (coolingUntil_.size() < kMostMachinesCoolingDown || coolingUntil_.contains(machine)) {
        coolingUntil_[machine] = now + kCoolingDown;
    }
}

// A call unanswered before is told why as it comes again, and forgotten. The oldest is forgotten to make room for the
// latest, unless it has been left unanswered again since.
Door::Answer Door::LeaveUnanswered(const Caller& caller) {
    if (unanswered_.erase(caller) != 0) {
        Answer refused = Answered(Answer::Way::TurnAway);
        refused.told = Farewell::Refused;
        return refused;
    }
    const std::size_t slot = unansweredSoFar_ % kMostUnansweredRemembered;
    if (unansweredInOrder_.size() < kMostUnansweredRemembered) {
        unansweredInOrder_.push_back(caller);
    } else {
        const auto oldest = unanswered_.find(unansweredInOrder_[slot]);
        if (oldest != unanswered_.end() && oldest->second + kMostUnansweredRemembered == unansweredSoFar_) {
            unanswered_.erase(oldest);
        }
        unansweredInOrder_[slot] = caller;
    }
    unanswered_[caller] = unansweredSoFar_++;
    return Answered(Answer::Way::Unanswered);
}

}  // namespace tl
