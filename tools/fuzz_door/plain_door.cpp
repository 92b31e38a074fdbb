/*
 * Decides calls by a fixed order of tests over an array of places, and changes nothing for a call
 * that it does not let in. A caller let in is Calling until its handshake ends and it becomes
 * Connected; that step, or letting go of the seat, can push out whoever has been connected
 * longest, whose machine then cools down. One running count orders places by age, and the queue of
 * cooling machines relies on times that never go back.
 */
#include "fuzz_door/plain_door.h"

namespace tl {

PlainDoor::PlainDoor(int places, int mostConnected)
    : places_(static_cast<std::size_t>(places)), mostConnected_(mostConnected) {}

Door::Answer PlainDoor::Call(const Caller& caller, bool isProven, Milliseconds now) {
    using Way = Door::Answer::Way;
    Door::Answer answer;
    answer.told = Farewell::Crowded;
    // Tested before the proof, so a second call from a held address and port is dropped even when
    // proven.
    if (PlaceOf(caller.machine, caller.port)) {
        answer.way = Way::Drop;
        return answer;
    }
    if (!isProven) {
        answer.way = Way::Prove;
        return answer;
    }
    answer.way = Way::TurnAway;
    if (IsCoolingDown(caller.machine, now) || PlacesOf(caller.machine) >= Door::kMostPlacesForOneMachine) {
        return answer;
    }
    for (int place = 0; place < Places(); ++place) {
        if (places_[place].holder != Holder::Nobody) continue;
        answer.way = Way::LetIn;
        answer.place = place;
        Take(place, Holder::Calling, caller);
        return answer;
    }
    if (SeatsPlace()) answer.told = Farewell::Refused;
    return answer;
}

std::optional<int> PlainDoor::HandshakeEnded(int place, Milliseconds now) {
    if (places_[place].holder != Holder::Calling) return std::nullopt;
    Take(place, Holder::Connected, places_[place].caller);
    // Take has just set joined to 0, so the count must be written after it.
    places_[place].joined = ++joins_;
    return GiveWayBesideTheSeat(now);
}

// The seat goes to its new place before the old is let go of, so that a caller moved from beside the seat to the seat
// leaves room for the one that it takes over from.
std::optional<int> PlainDoor::Seat(std::optional<int> seat, Milliseconds now) {
    const std::optional<int> was = SeatsPlace();
    // Only the holder changes, so since and joined survive. Naming an empty place seats nobody,
    // yet the old seat is still let go of below.
    if (seat && places_[*seat].holder != Holder::Nobody) places_[*seat].holder = Holder::Seat;
    if (!was || was == seat) return std::nullopt;
    Take(*was, Holder::Connected, places_[*was].caller);
    places_[*was].joined = ++joins_;
    return GiveWayBesideTheSeat(now);
}

void PlainDoor::Arrived(int place, const Caller& caller, bool hasEndedItsHandshake) {
    Free(place);
    // Keeps an address and port to one place at most, as PlaceOf returns only the first match.
    if (const std::optional<int> held = PlaceOf(caller.machine, caller.port)) Free(*held);
    Take(place, hasEndedItsHandshake ? Holder::Connected : Holder::Calling, caller);
    if (hasEndedItsHandshake) places_[place].joined = ++joins_;
}

int PlainDoor::PlacesOf(Machine machine) const {
    int held = 0;
    for (const Place& place : places_) {
        // Free leaves the old caller in the place, so the holder must be checked too.
        if (place.holder != Holder::Nobody && place.caller.machine == machine) ++held;
    }
    return held;
}

int PlainDoor::ConnectedBesideTheSeat() const {
    int connected = 0;
    for (const Place& place : places_) connected += place.holder == Holder::Connected ? 1 : 0;
    return connected;
}

std::optional<int> PlainDoor::SeatsPlace() const {
    for (int place = 0; place < Places(); ++place) {
        if (places_[place].holder == Holder::Seat) return place;
    }
    return std::nullopt;
}

bool PlainDoor::IsCoolingDown(Machine machine, Milliseconds now) const {
    const auto found = coolingUntil_.find(machine);
    // The end itself is already outside, which matches Forget, so entries not yet forgotten do no
    // harm here.
    return found != coolingUntil_.end() && now < found->second;
}

std::optional<int> PlainDoor::PlaceOf(Machine machine, std::uint16_t port) const {
    for (int place = 0; place < Places(); ++place) {
        const Place& there = places_[place];
        if (there.holder != Holder::Nobody && there.caller.machine == machine && there.caller.port == port)
            return place;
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

std::optional<int> PlainDoor::GiveWayBesideTheSeat(Milliseconds now) {
    std::optional<int> first;
    for (int place = 0; place < Places(); ++place) {
        if (places_[place].holder != Holder::Connected) continue;
        // The lowest count is the oldest: with 5, 9 and 12 connected and room for two, 5 gives
        // way.
        if (!first || places_[place].since < places_[*first].since) first = place;
    }
    if (ConnectedBesideTheSeat() <= mostConnected_) return std::nullopt;
    CoolDown(places_[*first].caller.machine, now);
    Free(*first);
    return first;
}

void PlainDoor::CoolDown(Machine machine, Milliseconds now) {
    Forget(now);
    // A machine already cooling down is not counted against itself, so it can be renewed even when
    // the map is full.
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
        // A renewed machine has two entries here: begun at 0 and again at 100, its first comes out
        // at kCoolingDown, but the map holds kCoolingDown + 100, so it stays.
        const auto [until, machine] = coolingInOrder_.front();
        coolingInOrder_.pop_front();
        // Unless it began to cool down again since.
        if (const auto found = coolingUntil_.find(machine); found != coolingUntil_.end() && found->second == until) {
            coolingUntil_.erase(found);
        }
    }
}

}  // namespace tl
