#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/message_transport.h"

namespace tl {

// A listening host's rules for its places: who may take one, who gives one up when every place is held, who is turned
// away, and what each is told. It knows nothing of sockets: the transport tells it what happens at each place, asks it
// before it lets a call in, and carries out its answers. What it does for one call or one event does not grow with the
// places, and it reads no clock: the transport gives it the time.
//
// A place is free, or held by a caller still in its handshake, by a caller that has ended its handshake (and so has
// shown that it receives what is sent to its address), or by the seat. Only what a caller has shown decides who gives
// a place up: a call, which anybody can forge in anybody's name, decides nothing but its own way in.
//
//   what comes                                            what the door does
//   a call that holds a place already                     lets it through, for ENet to drop; nobody gives way
//   a call from a machine that is cooling down, or that   turns it away, told Crowded
//     holds kMostPlacesForOneMachine places once their
//     handshakes have ended
//   a call, with a place free                             lets it into the lowest free place
//   a call, every place held, while the seat is held      leaves it unanswered, as a full host does: nobody gives
//                                                           way, since no caller could be seated, and an answer to
//                                                           each call of a flood would cost the match its pace
//   that call again, the door still full beside the       turns it away, told Refused: a caller that calls again
//     seat, before kMostUnansweredRemembered others have    with the same number, as a joiner does when it hears
//     been left unanswered                                  nothing, is answered, and a flood that never does is not
//   a call, every place held, some by callers in their    the caller that has been in its handshake longest gives
//     handshakes                                            its place up, told Crowded, and the call takes it
//   a call, every place held by callers that have ended   turns it away, told Crowded
//     their handshakes
//   a handshake ends, and its machine now holds more      it gives its place up, told Crowded
//     than kMostPlacesForOneMachine such places
//   a handshake ends, and more than kMostConnected        the one of those callers that ended its handshake first
//     callers that have ended theirs hold places beside     gives its place up, told Crowded, and its machine cools
//     the seat                                              down for kCoolingDown
//   the seat                                              never gives its place up
//
// So a caller that has ended its handshake never gives its place up for one that has not, and calls that never end
// theirs, however many and in whoever's name, take places only from one another. Until the seat is taken there is
// always room for a call beside kMostConnected connected callers, and a joiner whose handshake has ended gives way only
// once kMostConnected others have ended theirs after it; a machine that called back at once after giving way would let
// a crowd of a few machines do that in moments, hence the cooling down.
class Door {
public:
    using Machine = std::uint32_t;  // the address as it travels
    using Milliseconds = std::int64_t;

    static constexpr int kMostPlacesForOneMachine = 4;
    static constexpr Milliseconds kCoolingDown = 2000;
    // Machines remembered as cooling down. Only a caller that ended its handshake, and so receives at its address, can
    // make its machine cool down; when more are cooling down than this, the latest are not remembered.
    static constexpr std::size_t kMostMachinesCoolingDown = 4096;
    // Calls left unanswered that are remembered, so that each is answered if it comes again. A joiner calls again
    // about 515 ms after its first call, so beside forged calls at up to 63,000 a second, more than the reading thread
    // reads, it is still remembered; the remembering holds 2.2 MiB of the heap once full.
    static constexpr std::size_t kMostUnansweredRemembered = 32768;

    struct Caller {
        Machine machine = 0;
        std::uint16_t port = 0;
        std::uint32_t callNumber = 0;  // the number that the caller chose for its connection

        bool operator==(const Caller&) const = default;
    };

    enum class Holder : std::uint8_t { Nobody, Calling, Connected, Seat };

    struct Answer {
        enum class Way : std::uint8_t {
            LetThrough,  // a call that holds a place already: ENet drops it
            LetIn,       // into `place`, the lowest free place, once `givesWay`'s caller has given it up
            TurnAway,    // told `told`, and given no place
            Unanswered,  // given no place and no word: ENet is not to see it
        };
        Way way = Way::TurnAway;
        int place = -1;
        std::optional<int> givesWay;  // told `told` and let go before the call is let in
        Farewell told = Farewell::Crowded;

        bool operator==(const Answer&) const = default;
    };

    // `mostConnected` is how many callers that have ended their handshakes may hold places beside the seat: less than
    // `places` - 1, so that a call always finds room.
    Door(int places, int mostConnected);

    // A lawful call. Once it is let in, the door takes it to hold its place from now on, in its handshake, and the
    // place of the caller that gives way, if any, to be free.
    Answer Call(const Caller& caller, Milliseconds now);
    // The handshake of the caller at `place` has ended. The place whose caller gives way, told Crowded: perhaps this
    // one. The door takes it to be free from now on.
    std::optional<int> HandshakeEnded(int place, Milliseconds now);
    // Which place holds the seat, if any: one whose caller has ended its handshake. A seat let go of is a connected
    // caller again, as if its handshake had just ended, and gives way to nobody at once.
    void Seat(std::optional<int> place);
    // The caller at `place` has gone, was let go of, or never came: the place is free.
    void Free(int place);
    // For putting right what the transport finds otherwise than the door thought: the caller at a place that the door
    // took to be free, or to hold another, in its handshake.
    void Arrived(int place, const Caller& caller);

    Holder HolderOf(int place) const { return places_[place].holder; }
    const Caller& CallerAt(int place) const { return places_[place].caller; }
    int Places() const { return static_cast<int>(places_.size()); }
    // Of any machine that holds places, those whose handshakes have ended, the seat's included.
    int ConnectedFrom(Machine machine) const;
    bool IsCoolingDown(Machine machine, Milliseconds now) const;

private:
    static constexpr int kNone = -1;

    // The places of one kind of holder, in the order that they came to it: a list threaded through the places.
    struct Line {
        int first = kNone;
        int last = kNone;
        int length = 0;
    };

    struct Place {
        Holder holder = Holder::Nobody;
        Caller caller;
        int before = kNone;  // in its line
        int after = kNone;
    };

    struct CallerHash {
        std::size_t operator()(const Caller& caller) const;
    };

    void Hold(int place, Holder holder, const Caller& caller);
    void Release(int place);
    void Join(Line& line, int place);
    void Leave(Line& line, int place);
    Line* LineOf(Holder holder);
    int LowestFree() const;
    void CoolDown(Machine machine, Milliseconds now);
    Answer LeaveUnanswered(const Caller& caller);

    std::vector<Place> places_;
    std::vector<std::uint64_t> free_;  // a bit a place, set while it is free
    int mostConnected_;
    int seat_ = kNone;  // the place that the frame last seated, which holds the seat while its caller is there
    Line calling_;
    Line connected_;
    std::unordered_map<Caller, int, CallerHash> holding_;  // by caller, the place it holds
    std::unordered_map<Machine, int> connectedFrom_;       // by machine, its places whose handshakes have ended
    std::unordered_map<Machine, Milliseconds> coolingUntil_;
    // The calls left unanswered and not yet answered, each by the count of calls left unanswered before it; and the
    // latest kMostUnansweredRemembered, as a ring by that count.
    std::unordered_map<Caller, std::uint64_t, CallerHash> unanswered_;
    std::vector<Caller> unansweredInOrder_;
    std::uint64_t unansweredSoFar_ = 0;
};

}  // namespace tl
