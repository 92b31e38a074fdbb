#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/message_transport.h"

namespace tl {

// A listening host's rules for its places: who may take one, who gives one up, who is turned away, and what each is
// told. It knows nothing of sockets: the transport tells it of each lawful call and whether the call bears a proof of
// its address (see AddressProof), of each handshake that ends, each place freed and the seat, and carries out its
// answers. What it does for one call or one event does not grow with the places, and it reads no clock: the transport
// gives it the time.
//
// A place is free, or held by a caller still in its handshake, by a caller that has ended its handshake, or by the
// seat. Every holder has proved that it receives what is sent to its address, since only a call that bears a proof
// takes a place; so what a place holds, and a machine's count of them, is what real machines have done, and no call
// sent in another's name can take a place, count toward a machine's limit or make anybody give a place up.
//
//   what comes                                            what the door does
//   a call from an address and port that hold a place     drops it, unanswered: whatever the call, nothing that it
//                                                           brings about reaches that place's caller but its own
//                                                           connection's traffic
//   a call that bears no proof of its address             answers it with one, and keeps nothing of it
//   a call from a machine that is cooling down, or that   turns it away, told Crowded
//     holds kMostPlacesForOneMachine places
//   a call, with a place free                             lets it into the lowest free place
//   a call, every place held, one by the seat             turns it away, told Refused: the match has no free seat
//   a call, every place held, none by the seat            turns it away, told Crowded
//   a handshake ends, and more than kMostConnected        the one of those callers that ended its handshake first
//     callers that have ended theirs hold places beside     gives its place up, told Crowded, and its machine cools
//     the seat                                              down for kCoolingDown
//   the seat is let go of                                 its caller is one that has ended its handshake, as if it
//                                                           had just ended it, and the row above holds
//   the seat                                              never gives its place up
//
// So until the seat is taken there is always room for a call beside kMostConnected callers that have ended their
// handshakes, and a joiner whose handshake has ended gives way only once kMostConnected others have ended theirs after
// it; a machine that called back at once after giving way would let a crowd of a few machines do that in moments,
// hence the cooling down.
class Door {
public:
    using Machine = std::uint32_t;  // the address as it travels
    using Milliseconds = std::int64_t;

    static constexpr int kMostPlacesForOneMachine = 4;
    static constexpr Milliseconds kCoolingDown = 2000;
    // Machines remembered as cooling down. Only a caller that has ended its handshake can make its machine cool down;
    // when more are cooling down than this, the latest are not remembered.
    static constexpr std::size_t kMostMachinesCoolingDown = 4096;

    struct Caller {
        Machine machine = 0;
        std::uint16_t port = 0;
        std::uint32_t callNumber = 0;  // the number that the caller chose for its connection

        bool operator==(const Caller&) const = default;
    };

    enum class Holder : std::uint8_t { Nobody, Calling, Connected, Seat };

    struct Answer {
        enum class Way : std::uint8_t {
            Drop,      // given no place and no word: ENet is not to see it
            Prove,     // answered with a proof of its address, and given no place
            LetIn,     // into `place`, the lowest free place
            TurnAway,  // told `told`, and given no place
        };
        Way way = Way::Drop;
        int place = -1;
        Farewell told = Farewell::Crowded;

        bool operator==(const Answer&) const = default;
    };

    // `mostConnected` is how many callers that have ended their handshakes may hold places beside the seat: less than
    // `places` - 1, so that a call always finds room.
    Door(int places, int mostConnected);

    // A lawful call, and whether it bears a valid proof of its address. Once it is let in, the door takes it to hold
    // its place from now on, in its handshake.
    Answer Call(const Caller& caller, bool isProven, Milliseconds now);
    // The handshake of the caller at `place` has ended. The place whose caller gives way, told Crowded, if any: the
    // door takes it to be free from now on.
    std::optional<int> HandshakeEnded(int place, Milliseconds now);
    // Which place holds the seat, if any: one whose caller has ended its handshake, as the frame has heard, even if the
    // door has yet to. A place that nobody holds seats nobody. A seat let go of is a caller that has ended its
    // handshake again, as if just now: the place whose caller gives way for it, told Crowded, if any.
    std::optional<int> Seat(std::optional<int> place, Milliseconds now);
    // The caller at `place` has gone, was let go of, or never came: the place is free.
    void Free(int place);
    // For putting right what the transport finds otherwise than the door thought: the caller at a place that the door
    // took to be free, or to hold another; in its handshake, or not.
    void Arrived(int place, const Caller& caller, bool hasEndedItsHandshake);

    Holder HolderOf(int place) const { return places_[place].holder; }
    const Caller& CallerAt(int place) const { return places_[place].caller; }
    int Places() const { return static_cast<int>(places_.size()); }
    // Of any machine, the places that it holds, the seat's included.
    int PlacesOf(Machine machine) const;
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

    void Hold(int place, Holder holder, const Caller& caller);
    void Release(int place);
    void Join(Line& line, int place);
    void Leave(Line& line, int place);
    Line* LineOf(Holder holder);
    int LowestFree() const;
    std::optional<int> MakeRoomBesideTheSeat(Milliseconds now);
    void CoolDown(Machine machine, Milliseconds now);

    std::vector<Place> places_;
    std::vector<std::uint64_t> free_;  // a bit a place, set while it is free
    int mostConnected_;
    int seat_ = kNone;
    Line calling_;
    Line connected_;
    std::unordered_map<std::uint64_t, int> holding_;  // by address and port, the place that they hold
    std::unordered_map<Machine, int> placesOf_;       // by machine, the places that it holds
    std::unordered_map<Machine, Milliseconds> coolingUntil_;
};

}  // namespace tl
