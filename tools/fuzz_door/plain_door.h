#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/door.h"

namespace tl {

// The door's table read word for word, written apart from the door and without its shortcuts: every question is a
// scan over every place. What it answers is what the door must answer.
class PlainDoor {
public:
    using Caller = Door::Caller;
    using Holder = Door::Holder;
    using Machine = Door::Machine;
    using Milliseconds = Door::Milliseconds;

    struct Place {
        Holder holder = Holder::Nobody;
        Caller caller;
        // When it came to be held as it is, counted in all that has happened at the door: the one that ended its
        // handshake first is the one whose count is lowest.
        std::int64_t since = 0;
        // Once connected, how many callers had come to hold places connected when it did, itself included.
        std::int64_t joined = 0;
    };

    PlainDoor(int places, int mostConnected);

    // As the door's own, but for a time that never goes back.
    Door::Answer Call(const Caller& caller, bool isProven, Milliseconds now);
    std::optional<int> HandshakeEnded(int place, Milliseconds now);
    std::optional<int> Seat(std::optional<int> place, Milliseconds now);
    void Free(int place) { places_[place].holder = Holder::Nobody; }
    void Arrived(int place, const Caller& caller, bool hasEndedItsHandshake);

    const Place& At(int place) const { return places_[place]; }
    int Places() const { return static_cast<int>(places_.size()); }
    int MostConnected() const { return mostConnected_; }
    int PlacesOf(Machine machine) const;
    // Callers that have ended their handshakes, the seat's left out.
    int ConnectedBesideTheSeat() const;
    std::optional<int> SeatsPlace() const;
    bool IsCoolingDown(Machine machine, Milliseconds now) const;
    // The place held from an address and port, by whatever number.
    std::optional<int> PlaceOf(Machine machine, std::uint16_t port) const;
    // How many callers have come to hold places connected, whether they still do or not.
    std::int64_t Joins() const { return joins_; }
    // Machines that would have cooled down had so many others not been cooling down already.
    int NotRemembered() const { return notRemembered_; }
    // The machines cooling down at `now`.
    std::vector<Machine> CoolingDown(Milliseconds now);

private:
    void Take(int place, Holder holder, const Caller& caller);
    // The row of the table for a caller that has just ended its handshake, or a seat just let go of.
    std::optional<int> GiveWayBesideTheSeat(Milliseconds now);
    void CoolDown(Machine machine, Milliseconds now);
    // Forgets the machines that have cooled down by `now`.
    void Forget(Milliseconds now);

    std::vector<Place> places_;
    int mostConnected_;
    std::int64_t happened_ = 0;
    std::int64_t joins_ = 0;
    std::map<Machine, Milliseconds> coolingUntil_;
    std::deque<std::pair<Milliseconds, Machine>> coolingInOrder_;  // as they began, and so as they end
    int notRemembered_ = 0;
};

}  // namespace tl
