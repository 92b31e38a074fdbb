#include "platform/door.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tl {
namespace {

using Holder = Door::Holder;
using Way = Door::Answer::Way;

// As the host's transport has it.
constexpr int kPlaces = 64;
constexpr int kMostConnected = 47;

// What befell the callers of one part in a crowd.
struct Tally {
    int letIn = 0;
    int turnedAway = 0;
    int gaveWay = 0;
    int unanswered = 0;
    int toldOtherThanCrowded = 0;

    bool operator==(const Tally&) const = default;
};

std::string Describe(const Tally& tally) {
    return fmt::format("{} let in, {} turned away, {} gave way, {} unanswered, {} told other than Crowded", tally.letIn,
                       tally.turnedAway, tally.gaveWay, tally.unanswered, tally.toldOtherThanCrowded);
}

// A host's door and those who come to it, each caller one of a part: "joiner", "crowd", "seat" ...
struct Hall {
    Door door{kPlaces, kMostConnected};
    Door::Milliseconds now = 0;
    std::map<std::string, Tally> tallies;
    std::array<std::string, kPlaces> partAt;         // as of the last step
    std::map<std::string, Door::Caller> lastCaller;  // by part

    void Call(const Door::Caller& caller, const std::string& part) {
        const Door::Answer answer = door.Call(caller, now);
        lastCaller[part] = caller;
        const bool isTold = answer.way == Way::TurnAway || answer.givesWay;
        if (isTold && answer.told != Farewell::Crowded) ++tallies[part].toldOtherThanCrowded;
        if (answer.way == Way::Unanswered) ++tallies[part].unanswered;
        if (answer.givesWay) ++tallies[partAt[*answer.givesWay]].gaveWay;
        if (answer.way == Way::TurnAway) ++tallies[part].turnedAway;
        if (answer.way == Way::LetIn) {
            ++tallies[part].letIn;
            EXPECT_EQ(door.HolderOf(answer.place), Holder::Calling);
            partAt[answer.place] = part;
        }
    }

    // As a real caller's on the loopback, its handshake ends at once.
    void CallAndEnd(const Door::Caller& caller, const std::string& part) {
        Call(caller, part);
        if (PlaceOf(caller) >= 0) End(caller);
    }

    void End(const Door::Caller& caller) {
        if (PlaceOf(caller) < 0) return;
        if (const std::optional<int> givesWay = door.HandshakeEnded(PlaceOf(caller), now)) {
            ++tallies[partAt[*givesWay]].gaveWay;
        }
    }

    void Seat(const Door::Caller& caller) { door.Seat(PlaceOf(caller)); }
    void Leave(const Door::Caller& caller) { door.Free(PlaceOf(caller)); }

    int PlaceOf(const Door::Caller& caller) const {
        for (int place = 0; place < door.Places(); ++place) {
            if (door.HolderOf(place) != Holder::Nobody && door.CallerAt(place) == caller) return place;
        }
        return -1;
    }

    bool HoldsAPlace(Door::Machine machine, std::uint16_t port) const {
        for (int place = 0; place < door.Places(); ++place) {
            const Door::Caller& there = door.CallerAt(place);
            if (door.HolderOf(place) != Holder::Nobody && there.machine == machine && there.port == port) return true;
        }
        return false;
    }

    Holder HolderOf(const Door::Caller& caller) const {
        const int place = PlaceOf(caller);
        return place < 0 ? Holder::Nobody : door.HolderOf(place);
    }
};

constexpr Door::Machine kJoinersMachine = 1;
constexpr Door::Caller kJoiner{kJoinersMachine, 5000, 1};
constexpr Door::Caller kSeated{3, 7000, 1};

// Calls that never end their handshakes, each with a number of its own, from `addresses` addresses: one machine from
// each port, or every `joinersEvery`th from the joiner's machine.
void ForgedCalls(Hall& hall, int count, int addresses, int joinersEvery = 0) {
    static std::uint32_t numbers = 0;
    for (int i = 0; i < count; ++i) {
        const int address = i % addresses;
        const bool isJoiners = joinersEvery != 0 && address % joinersEvery == 0;
        hall.Call({isJoiners ? kJoinersMachine : 1000 + static_cast<Door::Machine>(address),
                   static_cast<std::uint16_t>(isJoiners ? 1 + address : 1), ++numbers},
                  "crowd");
    }
}

// Callers that end their handshakes, one from each machine from `firstMachine` on.
void ConnectedCallers(Hall& hall, int count, Door::Machine firstMachine) {
    for (int i = 0; i < count; ++i) hall.CallAndEnd({firstMachine + i, 1, 1}, "crowd");
}

// One program on another machine with `connections` connections, all of which call at once, and call again at once
// when they are sent away.
void OneMachinesCrowd(Hall& hall, int connections, int rounds) {
    constexpr Door::Machine kCrowdsMachine = 2;
    static std::uint32_t numbers = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Door::Caller> calling;
        for (int i = 0; i < connections; ++i) {
            const auto port = static_cast<std::uint16_t>(1 + i);
            if (hall.HoldsAPlace(kCrowdsMachine, port)) continue;
            calling.push_back({kCrowdsMachine, port, ++numbers});
            hall.Call(calling.back(), "crowd");
        }
        for (const Door::Caller& caller : calling) hall.End(caller);
    }
}

TEST(Door, TableOfCrowds) {
    const struct {
        std::string_view name;
        std::function<void(Hall&)> play;
        Holder joinerHolds;
        Tally joiner;
        Tally crowd;
    } crowds[] = {
        {"forged calls from thousands of machines, before and after the joiner's, which ends at the 15th after it",
         [](Hall& hall) {
             ForgedCalls(hall, 5000, 5000);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, 15, 5000);
             hall.End(kJoiner);
             ForgedCalls(hall, 5000, 5000);
             hall.Seat(kJoiner);
         },
         Holder::Seat,
         {.letIn = 1},
         {.letIn = 10015, .gaveWay = 9952}},
        {"forged calls from thousands of machines, the 64th after the joiner's before its handshake ends",
         [](Hall& hall) {
             ForgedCalls(hall, 5000, 5000);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, 64, 5000);
             hall.End(kJoiner);
         },
         Holder::Nobody,
         {.letIn = 1, .gaveWay = 1},
         {.letIn = 5064, .gaveWay = 5000}},
        {"forged calls from 1,000 addresses, one in 16 bearing the joiner's machine",
         [](Hall& hall) {
             ForgedCalls(hall, 5000, 1000, 16);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, 15, 1000, 16);
             hall.End(kJoiner);
             ForgedCalls(hall, 5000, 1000, 16);
             hall.Seat(kJoiner);
         },
         Holder::Seat,
         {.letIn = 1},
         {.letIn = 10015, .gaveWay = 9952}},
        {"a joiner refused a moment ago, beside 100 connections from one other machine that call again at once",
         [](Hall& hall) {
             hall.CallAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             hall.CallAndEnd(kJoiner, "joiner");
             hall.Leave(kJoiner);  // refused: the seat is taken
             hall.Leave(kSeated);
             OneMachinesCrowd(hall, 100, 3);
             hall.CallAndEnd({kJoinersMachine, 5000, 2}, "joiner");
             OneMachinesCrowd(hall, 100, 3);
             hall.Seat({kJoinersMachine, 5000, 2});
         },
         Holder::Seat,
         {.letIn = 2},
         {.letIn = 100, .turnedAway = 480, .gaveWay = 96}},
        {"47 connected callers from as many machines, and 46 more after the joiner's handshake",
         [](Hall& hall) {
             ConnectedCallers(hall, 47, 100);
             hall.CallAndEnd(kJoiner, "joiner");
             hall.CallAndEnd({100, 1, 2}, "crowd");  // the first, sent away, calls again at once
             ConnectedCallers(hall, 46, 200);
         },
         Holder::Connected,
         {.letIn = 1},
         {.letIn = 93, .turnedAway = 1, .gaveWay = 47}},
        {"47 connected callers from as many machines, and 47 more after the joiner's handshake",
         [](Hall& hall) {
             ConnectedCallers(hall, 47, 100);
             hall.CallAndEnd(kJoiner, "joiner");
             ConnectedCallers(hall, 47, 200);
             hall.CallAndEnd({kJoinersMachine, 5000, 2}, "joiner");  // its machine cools down
             hall.now += Door::kCoolingDown;
             hall.CallAndEnd({kJoinersMachine, 5000, 3}, "joiner");
         },
         Holder::Connected,
         {.letIn = 2, .turnedAway = 1, .gaveWay = 1},
         {.letIn = 94, .gaveWay = 48}},
        {"the seat, beside connected callers and forged calls from thousands",
         [](Hall& hall) {
             hall.CallAndEnd(kJoiner, "joiner");
             hall.Seat(kJoiner);
             ConnectedCallers(hall, 100, 100);
             ForgedCalls(hall, 5000, 5000);
             ConnectedCallers(hall, 100, 1000);
         },
         // 47 connected callers stay, the 53 before them give way, and forged calls take the 16 places left; from then
         // on nobody could be seated, and every call goes unanswered.
         Holder::Seat,
         {.letIn = 1},
         {.letIn = 116, .gaveWay = 53, .unanswered = 4984 + 100}},
        {"beside the seat at a full door, a joiner that calls again as it hears nothing, among forged calls",
         [](Hall& hall) {
             hall.CallAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             ForgedCalls(hall, 5000, 5000);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, static_cast<int>(Door::kMostUnansweredRemembered) - 1, 50000);
             hall.Call(kJoiner, "joiner");  // refused: the seat is taken
             hall.Call(kJoiner, "joiner");  // and then unanswered again
             hall.Call({kJoinersMachine, 5001, 1}, "joiner");
             ForgedCalls(hall, static_cast<int>(Door::kMostUnansweredRemembered), 50000);
             hall.Call({kJoinersMachine, 5001, 1}, "joiner");  // forgotten
         },
         Holder::Nobody,
         {.turnedAway = 1, .unanswered = 4, .toldOtherThanCrowded = 1},
         {.letIn = 63, .unanswered = 5000 - 63 + 2 * static_cast<int>(Door::kMostUnansweredRemembered) - 1}},
        {"beside the seat at a full door, a joiner left unanswered, refused, and soon left unanswered again",
         [](Hall& hall) {
             hall.CallAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             ForgedCalls(hall, 5000, 5000);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, 100, 50000);
             hall.Call(kJoiner, "joiner");  // refused
             hall.Call(kJoiner, "joiner");  // unanswered again, 101 calls left unanswered after its first
             // More calls left unanswered since its first call than are remembered, but fewer since its second.
             ForgedCalls(hall, static_cast<int>(Door::kMostUnansweredRemembered) - 1, 50000);
             hall.Call(kJoiner, "joiner");  // refused
         },
         Holder::Nobody,
         {.turnedAway = 2, .unanswered = 2, .toldOtherThanCrowded = 2},
         {.letIn = 63, .unanswered = 5000 - 63 + 100 + static_cast<int>(Door::kMostUnansweredRemembered) - 1}},
        {"the seat let go of beside forged calls at a full door",
         [](Hall& hall) {
             hall.CallAndEnd(kSeated, "seated");
             hall.Seat(kSeated);
             ForgedCalls(hall, 5000, 5000);
             hall.Leave(kSeated);
             ForgedCalls(hall, 100, 5000);
             hall.Call(kJoiner, "joiner");
             ForgedCalls(hall, 15, 5000);
             hall.End(kJoiner);
         },
         Holder::Connected,
         {.letIn = 1},
         {.letIn = 63 + 100 + 15, .gaveWay = 99 + 1 + 15, .unanswered = 5000 - 63}},
        {"four connected callers from the joiner's own machine",
         [](Hall& hall) {
             for (std::uint16_t port = 1; port <= 4; ++port) hall.CallAndEnd({kJoinersMachine, port, 1}, "crowd");
             hall.CallAndEnd(kJoiner, "joiner");
         },
         Holder::Nobody,
         {.turnedAway = 1},
         {.letIn = 4}},
        {"a call that comes twice, as from a caller whose first answer was lost",
         [](Hall& hall) {
             hall.Call(kJoiner, "joiner");
             hall.Call(kJoiner, "joiner");
             hall.End(kJoiner);
         },
         Holder::Connected,
         {.letIn = 1},
         {}},
    };
    for (const auto& [name, play, joinerHolds, joiner, crowd] : crowds) {
        SCOPED_TRACE(name);
        Hall hall;
        play(hall);
        EXPECT_EQ(hall.HolderOf(hall.lastCaller["joiner"]), joinerHolds);
        EXPECT_EQ(hall.tallies["joiner"], joiner) << Describe(hall.tallies["joiner"]);
        EXPECT_EQ(hall.tallies["crowd"], crowd) << Describe(hall.tallies["crowd"]);
    }
}

}  // namespace
}  // namespace tl
