#include "fuzz_door/plain_door.h"

namespace tl {

PlainDoor::PlainDoor(int places, int mostConnected)
    : places_(static_cast<std::size_t>(places)), mostConnected_(mostConnected) {}

Door::Answer PlainDoor::Call(const Caller& caller, Milliseconds now) {
    using Way = Door::Answer::Way;
    Door::Answer answer;
    answer.told = Farewell::Crowded;
    if (PlaceOf(caller)) {
        answer.way = Way::LetThrough;
        return answer;
    }
    answer.way = Way::TurnAway;
    if (IsCoolingDown(caller.machine, now) || ConnectedFrom(caller.machine) >= Door::kMostPlacesForOneMachine) {
        return answer;
    }
    std::optional<int> longestCalling;
    for (int place = 0; place < Places(); ++place) {
        if (places_[place].holder == Holder::Nobody) {
            answer.way = Way::LetIn;
            answer.place = place;
            break;
        }
        const bool isLonger = !longestCalling || places_[place].since < places_[*longestCalling].since;
        if (places_[place].holder == Holder::Calling && isLonger) longestCalling = place;
    }
    if (answer.way == Way::TurnAway) {
        for (const Place& place : places_) {
            if (place.holder != Holder::Seat) continue;
            // Remembered, if among the latest calls left unanswered, and not answered since.
            Unanswered& last = unanswered_[{caller.machine, caller.port, caller.callNumber}];
            const auto remembered = static_cast<std::int64_t>(Door::kMostUnansweredRemembered);
            if (last.when > 0 && !last.isAnswered && last.when > unansweredSoFar_ - remembered) {
                last.isAnswered = true;
                answer.told = Farewell::Refused;
                return answer;
            }
            last = {++unansweredSoFar_, false};
            answer.way = Way::Unanswered;
            return answer;
        }
        if (!longestCalling) return answer;
        answer.way = Way::LetIn;
        answer.givesWay = longestCalling;
        answer.place = *longestCalling;
    }
    Take(answer.place, Holder::Calling, caller);
    return answer;
}

std::optional<int> PlainDoor::HandshakeEnded(int place, Milliseconds now) {
    if (places_[place].holder != Holder::Calling) return std::nullopt;
    Take(place, Holder::Connected, places_[place].caller);
    if (ConnectedFrom(places_[place].caller.machine) > Door::kMostPlacesForOneMachine) {
        Free(place);
        return place;
    }
    places_[place].joined = ++joins_;
    std::optional<int> first;
    int connected = 0;
    for (int each = 0; each < Places(); ++each) {
        if (places_[each].holder != Holder::Connected) continue;
        ++connected;
        if (!first || places_[each].since < places_[*first].since) first = each;
    }
    if (connected <= mostConnected_) return std::nullopt;
    CoolDown(places_[*first].caller.machine, now);
    Free(*first);
    return first;
}

void PlainDoor::Seat(std::optional<int> seat) {
    for (int place = 0; place < Places(); ++place) {
        if (place == seat || places_[place].holder != Holder::Seat) continue;
        Take(place, Holder::Connected, places_[place].caller);
        places_[place].joined = ++joins_;
    }
    if (seat && places_[*seat].holder == Holder::Connected) places_[*seat].holder = Holder::Seat;
}

void PlainDoor::Arrived(int place, const Caller& caller) {
    Free(place);
    if (const std::optional<int> held = PlaceOf(caller)) Free(*held);
    Take(place, Holder::Calling, caller);
}

int PlainDoor::ConnectedFrom(Machine machine) const {
    int connected = 0;
    for (const Place& place : places_) {
        const bool hasEnded = place.holder == Holder::Connected || place.holder == Holder::Seat;
        if (hasEnded && place.caller.machine == machine) ++connected;
    }
    return connected;
}

bool PlainDoor::IsCoolingDown(Machine machine, Milliseconds now) const {
    const auto found = coolingUntil_.find(machine);
    return found != coolingUntil_.end() && now < found->second;
}

std::optional<int> PlainDoor::PlaceOf(const Caller& caller) const {
    for (int place = 0; place < Places(); ++place) {
        if (places_[place].holder != Holder::Nobody && places_[place].caller == caller) return place;
    }
    return std::nullopt;
}

std::vector<PlainDoor::Machine> PlainDoor::CoolingDown(Milliseconds now) {
    Forget(now);
    std::vector<Machine> machines;
    for (const auto& [machine, until] : coolingUntil_) machines.push_back(machine);
    return machines;
}

void PlainDoor::Take(int place, Holder holder, const Caller& caller) {
    places_[place] = {holder, caller, ++happened_, 0};
}

void PlainDoor::CoolDown(Machine machine, Milliseconds now) {
    Forget(now);
    const std::size_t others = coolingUntil_.size() - (coolingUntil_.contains(machine) ? 1 : 0);
    if (others >= Door::kMostMachinesCoolingDown) {
        ++notRemembered_;
        return;
    }
    coolingUntil_[machine] = now + Door::kCoolingDown;
    coolingInOrder_.emplace_back(now + Door::kCoolingDown, machine);
}

void PlainDoor::Forget(Milliseconds now) {
    while (!coolingInOrder_.empty() && coolingInOrder_.front().first <= now) {
        const auto [until, machine] = coolingInOrder_.front();
        coolingInOrder_.pop_front();
        // Unless it began to cool down again since.
        if (const auto found = coolingUntil_.find(machine); found != coolingUntil_.end() && found->second == until) {
            coolingUntil_.erase(found);
        }
    }
}

}  // namespace tl
