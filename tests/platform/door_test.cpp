/*
 * Plays crowds of callers against a Door, without a network or a real clock, and checks who holds
 * a place at the end and how the calls were answered. Hall wraps the door, moves `now` by hand and
 * books every answer under the part that the caller plays; the helper functions send whole groups
 * through it. Each row of the table scripts one crowd on a fresh Hall. A handshake ends only when
 * the script says so, so the order of joining, ending and seating decides who is calling,
 * connected or in the seat.
 */
#include "platform/door.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tl {
namespace {

using Holder = Door::Holder;
using Way = Door::Answer::Way;

// As the host's transport has it.
constexpr int kPlaces = 64;
// Counts neither the seat nor callers still in their handshakes. One connected caller too many
// makes an earlier one give way.
constexpr int kMostConnected = 47;

// What befell the callers of one part in a crowd.
struct Tally {
    // An answered call adds to one of the first five counts. gaveWay comes on top: a caller let in
    // and later put out is in both letIn and gaveWay.
    int letIn = 0;
    int proved = 0;  // answered with a proof
    int dropped = 0;
    int turnedAway = 0;  // told Crowded
    int refused = 0;     // turned away, told Refused
    int gaveWay = 0;

    bool operator==(const Tally&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Tally's namespace.
void PrintTo(const Tally& tally, std::ostream* out) {
    *out << fmt::format("{} let in, {} proved, {} dropped, {} turned away, {} refused, {} gave way", tally.letIn,
                        tally.proved, tally.dropped, tally.turnedAway, tally.refused, tally.gaveWay);
}

// Indexed by the enum's value, so the names must keep Holder's order. Comparing names makes a
// failed expectation readable.
std::string_view NameOf(Holder holder) {
    static constexpr std::array<std::string_view, 4> kNames{"nobody", "calling", "connected", "the seat"};
    return kNames[static_cast<int>(holder)];
}

// A host's door and those who come to it, each caller one of a part: "joiner", "crowd", "seated" ...
struct Hall {
    Door door{kPlaces, kMostConnected};
    Door::Milliseconds now = 0;
    std::map<std::string, Tally> tallies;
    std::array<std::string, kPlaces> partAt;         // as of the last step
    std::map<std::string, Door::Caller> lastCaller;  // by part

    // One call, bearing a valid proof of its address or none.
    Way Call(const Door::Caller& caller, bool isProven, const std::string& part) {
        // The caller is recorded whatever the answer, so HolderOf(part) asks about the last
        // address tried, even a dropped one. partAt changes only when someone is let in, so a
        // place that gives way is charged to the part that took it last.
        const Door::Answer answer = door.Call(caller, isProven, now);
        lastCaller[part] = caller;
        Tally& tally = tallies[part];
        switch (answer.way) {
            case Way::Drop: ++tally.dropped; break;
            case Way::Prove: ++tally.proved; break;
            case Way::TurnAway: ++(answer.told == Farewell::Refused ? tally.refused : tally.turnedAway); break;
            case Way::LetIn:
                ++tally.letIn;
                EXPECT_EQ(door.HolderOf(answer.place), Holder::Calling);
                partAt[answer.place] = part;
                break;
        }
        return answer.way;
    }

    // As a real caller's transport does: a call that bears no proof, and again bearing the one that it is answered
    // with.
    void Join(const Door::Caller& caller, const std::string& part) {
        // A caller that is dropped at its first call makes no second. One that must prove itself
        // adds one to proved and one to its final answer.
        if (Call(caller, false, part) == Way::Prove) Call(caller, true, part);
    }

    // As a real caller's on the loopback, its handshake ends at once.
    void JoinAndEnd(const Door::Caller& caller, const std::string& part) {
        Join(caller, part);
        End(caller);
    }

    // Does nothing for a caller without a place, so JoinAndEnd also suits one that was turned
    // away. Otherwise the newly connected caller may cost another its place, which is booked
    // before anyone can take it over.
    void End(const Door::Caller& caller) {
        if (const std::optional<int> place = PlaceOf(caller)) GaveWay(door.HandshakeEnded(*place, now));
    }

    // Null lets go of the seat, and the overload below passes null for a caller without a place.
    // Whoever loses the seat may be one connected caller too many, so here too someone may give
    // way.
    void Seat(std::optional<int> place) { GaveWay(door.Seat(place, now)); }
    void Seat(const Door::Caller& caller) { Seat(PlaceOf(caller)); }
    // The caller must hold a place, as the result is dereferenced straight away.
    void Leave(const Door::Caller& caller) { door.Free(*PlaceOf(caller)); }

    void GaveWay(std::optional<int> place) {
        if (place) ++tallies[partAt[*place]].gaveWay;
    }

    std::optional<int> PlaceOf(const Door::Caller& caller) const {
        for (int place = 0; place < door.Places(); ++place) {
            if (door.HolderOf(place) != Holder::Nobody && door.CallerAt(place) == caller) return place;
        }
        return std::nullopt;
    }

    // Of the address and port that the part called from last.
    Holder HolderOf(const std::string& part) const {
        // The call number is left out of the match: after CallsFromItsAddress the joiner's last
        // call is number 101, while its place is held by number 1. A part that never called ends
        // the loop at once and holds nothing.
        const auto caller = lastCaller.find(part);
        for (int place = 0; caller != lastCaller.end() && place < door.Places(); ++place) {
            const Door::Caller& there = door.CallerAt(place);
            const bool isHeld = door.HolderOf(place) != Holder::Nobody;
            if (isHeld && there.machine == caller->second.machine && there.port == caller->second.port) {
                return door.HolderOf(place);
            }
        }
        return Holder::Nobody;
    }
};

// Apart from the seated caller's machine, 3, and the crowd's, 2 and from 100 up, so that a crowd
// shares the joiner's machine only where a row says so.
constexpr Door::Machine kJoinersMachine = 1;
constexpr Door::Caller kJoiner{kJoinersMachine, 5000, 1};
constexpr Door::Caller kSeated{3, 7000, 1};

// Calls that bear no proof, each with a number of its own, from `addresses` addresses: one machine from each, or
// every `joinersEvery`th the joiner's address and port.
void UnprovenCalls(Hall& hall, int count, int addresses, int joinersEvery = 0) {
    // Static, so numbers do not repeat between rows either. A joiner's call uses up two, which
    // leaves gaps but no duplicates.
    static std::uint32_t numbers = 0;
    for (int i = 0; i < count; ++i) {
        const int address = i % addresses;
        // Address 0 counts as the joiner's: every 4th of 1000 makes 250 calls, every 16th of 5000
        // makes 313. Zero is tested first, since a remainder by zero is undefined.
        const bool isJoiners = joinersEvery != 0 && address % joinersEvery == 0;
        const Door::Caller caller{1000 + static_cast<Door::Machine>(address), 1, ++numbers};
        hall.Call(isJoiners ? Door::Caller{kJoiner.machine, kJoiner.port, ++numbers} : caller, false, "crowd");
    }
}

// From the address and port of a caller that holds a place: its own call again, with and without its proof, and calls
// with other numbers, with and without.
void CallsFromItsAddress(Hall& hall, const Door::Caller& caller, const std::string& part) {
    const Door::Caller another{caller.machine, caller.port, caller.callNumber + 100};
    for (const bool isProven : {false, true}) {
        hall.Call(caller, isProven, part);
        hall.Call(another, isProven, part);
    }
}

// Callers that prove their addresses, one from each machine from `firstMachine` on.
void ConnectedCallers(Hall& hall, int count, Door::Machine firstMachine) {
    // Each handshake ends before the next caller joins, so they connect in the order of their
    // machines, which settles who came first.
    for (int i = 0; i < count; ++i) hall.JoinAndEnd({firstMachine + i, 1, 1}, "crowd");
}

// Their handshakes stay open, so they fill places without counting as connected; 64 of them can
// fill the door.
void CallersInTheirHandshakes(Hall& hall, int count, Door::Machine firstMachine) {
    for (int i = 0; i < count; ++i) hall.Join({firstMachine + i, 1, 1}, "crowd");
}

// One program on another machine with `connections` connections, all of which call at once, and call again at once,
// bearing their proofs, when they are sent away.
void OneMachinesCrowd(Hall& hall, int connections, int rounds) {
    constexpr Door::Machine kCrowdsMachine = 2;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Door::Caller> calling;
        for (int i = 0; i < connections; ++i) {
            calling.push_back({kCrowdsMachine, static_cast<std::uint16_t>(1 + i), 1});
            // In round 0 all 100 are asked for a proof, 4 get in and 96 are turned away. Later the
            // 96 call with the proof they have, so turnedAway grows by 96 a round while proved
            // stays at 100.
            if (round == 0) {
                hall.Join(calling.back(), "crowd");
            } else if (!hall.PlaceOf(calling.back())) {
                hall.Call(calling.back(), true, "crowd");
            }
        }
        // Only after all have called, so that in round 0 the four let in are still in their
        // handshakes while the rest try.
        for (const Door::Caller& caller : calling) hall.End(caller);
    }
}

TEST(Door, TableOfCrowds) {
    // Counts left out of a tally are zero, so a row also asserts what must not happen, such as the
    // joiner giving way.
    const struct {
        std::string_view name;
        std::function<void(Hall&)> play;
        Holder joinerHolds;
        Holder seatedHolds;
        Tally joiner;
        Tally crowd;
    } crowds[] = {
        {"unproven calls from thousands of machines, before and after the joiner's, and in its own address and port",
         [](Hall& hall) {
             UnprovenCalls(hall, 5000, 5000);
             hall.Join(kJoiner, "joiner");
             // The joiner is in its handshake here and connected during the next batch. Both
             // times, calls from its address and port with other numbers are dropped, not asked
             // for a proof, and its place survives.
             UnprovenCalls(hall, 1000, 1000, 4);
             hall.End(kJoiner);
             UnprovenCalls(hall, 5000, 5000, 16);
             hall.Seat(kJoiner);
         },
         Holder::Seat,
         Holder::Nobody,
         {.letIn = 1, .proved = 1},
         {.proved = 5000 + 750 + 4687, .dropped = 250 + 313}},
        {"calls from the addresses and ports of connected callers and of the joiner, whatever their numbers",
         [](Hall& hall) {
             ConnectedCallers(hall, 10, 100);
             hall.Join(kJoiner, "joiner");
             CallsFromItsAddress(hall, kJoiner, "joiner");
             hall.End(kJoiner);
             CallsFromItsAddress(hall, kJoiner, "joiner");
             for (Door::Machine machine = 100; machine < 110; ++machine)
                 CallsFromItsAddress(hall, {machine, 1, 1}, "crowd");
         },
         Holder::Connected,
         Holder::Nobody,
         {.letIn = 1, .proved = 1, .dropped = 8},
         {.letIn = 10, .proved = 10, .dropped = 40}},
        {"four callers from the joiner's own machine, in their handshakes, one of which leaves",
         [](Hall& hall) {
             // These four use up what one machine may have, so the joiner is turned away although
             // 60 places are free, and gets in once one leaves.
             for (std::uint16_t port = 1; port <= 4; ++port) hall.Join({kJoinersMachine, port, 1}, "crowd");
             hall.Join(kJoiner, "joiner");
             hall.Leave({kJoinersMachine, 1, 1});
             hall.Join(kJoiner, "joiner");
         },
         Holder::Calling,
         Holder::Nobody,
         {.letIn = 1, .proved = 2, .turnedAway = 1},
         {.letIn = 4, .proved = 4}},
        {"100 connections from one other machine that call again at once",
         [](Hall& hall) {
             OneMachinesCrowd(hall, 100, 3);
             hall.JoinAndEnd(kJoiner, "joiner");
         },
         Holder::Connected,
         Holder::Nobody,
         {.letIn = 1, .proved = 1},
         {.letIn = 4, .proved = 100, .turnedAway = 3 * 96}},
        {"47 connected callers from as many machines, and 46 more after the joiner's handshake",
         [](Hall& hall) {
             ConnectedCallers(hall, 47, 100);
             // The 48th to connect, so machine 100 gives way. The 46 later callers put out the
             // other 46 of the first group, 47 in all, and the joiner would be next.
             hall.JoinAndEnd(kJoiner, "joiner");
             hall.JoinAndEnd({100, 1, 2}, "crowd");  // the first, sent away, calls again at once
             ConnectedCallers(hall, 46, 200);
         },
         Holder::Connected,
         Holder::Nobody,
         {.letIn = 1, .proved = 1},
         {.letIn = 93, .proved = 94, .turnedAway = 1, .gaveWay = 47}},
        {"47 connected callers from as many machines, and 47 more after the joiner's handshake",
         [](Hall& hall) {
             ConnectedCallers(hall, 47, 100);
             hall.JoinAndEnd(kJoiner, "joiner");
             // One more than in the row above: 46 of these put out the rest of the first group,
             // and the last puts out the joiner.
             ConnectedCallers(hall, 47, 200);
             hall.JoinAndEnd({kJoinersMachine, 5000, 2}, "joiner");  // its machine cools down
             // The clock stands still until here, so the call before was turned away. The joiner's
             // return costs the crowd one more place: 1 + 46 + 1 = 48.
             hall.now += Door::kCoolingDown;
             hall.JoinAndEnd({kJoinersMachine, 5000, 3}, "joiner");
         },
         Holder::Connected,
         Holder::Nobody,
         {.letIn = 2, .proved = 3, .turnedAway = 1, .gaveWay = 1},
         {.letIn = 94, .proved = 94, .gaveWay = 48}},
        {"the seat beside a full door, filled by 47 connected callers and 16 in their handshakes, until it leaves",
         [](Hall& hall) {
             hall.JoinAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             ConnectedCallers(hall, 47, 100);
             CallersInTheirHandshakes(hall, 16, 200);
             // The seat, 47 connected and 16 calling make 64. While the seat is held, a full door
             // tells Refused; without it, as in the next row, Crowded.
             hall.Join(kJoiner, "joiner");
             // Even a full door asks unproven callers for a proof first: 63 + 1000 = 1063.
             UnprovenCalls(hall, 1000, 1000);
             hall.Leave(kSeated);
             hall.Join(kJoiner, "joiner");
         },
         Holder::Calling,
         Holder::Nobody,
         {.letIn = 1, .proved = 2, .refused = 1},
         {.letIn = 63, .proved = 1063}},
        {"a full door without the seat: 64 callers in their handshakes, and 100 more, until one leaves",
         [](Hall& hall) {
             CallersInTheirHandshakes(hall, 64, 100);
             hall.Join(kJoiner, "joiner");
             CallersInTheirHandshakes(hall, 100, 200);
             hall.Leave({100, 1, 1});
             hall.Join(kJoiner, "joiner");
         },
         Holder::Calling,
         Holder::Nobody,
         {.letIn = 1, .proved = 2, .turnedAway = 1},
         {.letIn = 64, .proved = 164, .turnedAway = 100}},
        {"the seat let go of beside 47 connected callers, the joiner first of them, and one more after",
         [](Hall& hall) {
             hall.JoinAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             hall.JoinAndEnd(kJoiner, "joiner");
             ConnectedCallers(hall, 46, 100);
             // The former holder becomes the 48th connected caller and the joiner gives way,
             // although the former holder connected earlier. The next arrival puts out one of the
             // crowd, not the former holder.
             hall.Seat(std::nullopt);
             ConnectedCallers(hall, 1, 200);
         },
         Holder::Nobody,
         Holder::Connected,
         {.letIn = 1, .proved = 1, .gaveWay = 1},
         {.letIn = 47, .proved = 47, .gaveWay = 1}},
        {"the seat moved to the first of 47 connected callers beside it, and one more after",
         [](Hall& hall) {
             hall.JoinAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             hall.JoinAndEnd(kJoiner, "joiner");
             ConnectedCallers(hall, 46, 100);
             // The two swap roles, so the connected stay at 47 and nobody gives way until the last
             // arrival.
             hall.Seat(kJoiner);
             ConnectedCallers(hall, 1, 200);
         },
         Holder::Seat,
         Holder::Connected,
         {.letIn = 1, .proved = 1},
         {.letIn = 47, .proved = 47, .gaveWay = 1}},
        {"the seat taken by a caller whose handshake the door has yet to hear the end of, beside 100 connected callers",
         [](Hall& hall) {
             hall.Join(kJoiner, "joiner");
             hall.Seat(kJoiner);
             // Ending the handshake must leave the joiner in the seat, not merely connected. As
             // the seat is not counted, 100 - 47 = 53 of the others give way.
             hall.End(kJoiner);
             ConnectedCallers(hall, 100, 100);
         },
         Holder::Seat,
         Holder::Nobody,
         {.letIn = 1, .proved = 1},
         {.letIn = 100, .proved = 100, .gaveWay = 53}},
        {"a place that nobody holds seats nobody, even once a caller takes it at a full door",
         [](Hall& hall) {
             hall.JoinAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             // The seated caller falls back to connected and the seat is empty. When the crowd
             // then takes this last place, Hall::Call expects its holder to be Calling, and the
             // joiner is told Crowded, as at a door without the seat.
             hall.Seat(kPlaces - 1);
             CallersInTheirHandshakes(hall, kPlaces - 1, 100);
             hall.Join(kJoiner, "joiner");
         },
         Holder::Nobody,
         Holder::Connected,
         {.proved = 1, .turnedAway = 1},
         {.letIn = kPlaces - 1, .proved = kPlaces - 1}},
    };
    // The fresh Hall starts each row with an empty door and the clock at 0, so rows can be added
    // or reordered freely.
    for (const auto& [name, play, joinerHolds, seatedHolds, joiner, crowd] : crowds) {
        SCOPED_TRACE(name);
        Hall hall;
        play(hall);
        EXPECT_EQ(NameOf(hall.HolderOf("joiner")), NameOf(joinerHolds));
        EXPECT_EQ(NameOf(hall.HolderOf("seated")), NameOf(seatedHolds));
        EXPECT_EQ(hall.tallies["joiner"], joiner);
        EXPECT_EQ(hall.tallies["crowd"], crowd);
    }
}

}  // namespace
}  // namespace tl
