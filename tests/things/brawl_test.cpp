/*
 * Stages one crowded fight twice from the same dice and runs both copies side by side for up to a
 * minute of game time. After each second the lists that the first match keeps are recomputed from
 * allThings and compared, and a listener's own tally is checked against it too. At the end the two
 * matches must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/simulation/arena.h"
#include "support/simulation/match_digest.h"
#include "things/dead_thing.h"

namespace tl {
namespace {

// Knows the living by what it is told alone, as a view does.
class Onlooker : public MatchListener {
public:
    // A second creation fails here, as does, below, the destruction of a thing that was not
    // announced or is already gone.
    void OnThingCreated(const Thing& thing) override { EXPECT_TRUE(living.insert(&thing).second); }
    void OnThingDestroyed(const Thing& thing) override { EXPECT_EQ(living.erase(&thing), 1u); }
    void OnThingHit(const Thing& thing) override { ExpectKnown(thing); }
    void OnThingHealed(const Thing& thing) override { ExpectKnown(thing); }
    void OnThingAttacked(const Thing& attacker, const Thing&) override { ExpectKnown(attacker); }
    void OnThingSpoke(const Thing& thing, Remark) override { ExpectKnown(thing); }
    void OnThingFellAsleep(const Thing& thing) override { ExpectKnown(thing); }
    void OnExtraLifeGained(const Thing& thing, const V2Int&) override { ExpectKnown(thing); }

    std::set<const Thing*> living;

private:
    // Looks the thing up by address, so an event that comes before its creation or after its
    // destruction fails.
    void ExpectKnown(const Thing& thing) const { EXPECT_TRUE(living.contains(&thing)) << thing.thingType->name; }
};

// Each of three sides gets one of every kind, all thrown together in two tracts.
void StageBrawl(Arena& arena) {
    RandomMT dice(7);
    for (const ThingType& type : arena.content.thingTypes) {
        // Walls are left to the end, as they need a wall point instead of a free position.
        if (type.IsBlank() || type.isWall) continue;
        for (Player* side : {&arena.you, &arena.foe, &arena.Slot(slot::Bandits)}) {
            const int x = dice.Range(0, 2) * kTractPitch;
            const int offsetX = dice.Range(-3000, 3000);
            arena.Spawn(type.id, *side, {x + offsetX, dice.Range(-3000, 3000)});
        }
    }
    int side = direction::Right;
    for (const int kindId : {kind::WoodWall, kind::StoneWall, kind::FineWall}) {
        Tract& tract = *arena.general.tracts[0];
        arena.SpawnWall(kindId, *tract.owner, tract.wallPoints[side++]);
    }
}

// Takes the list by value, so that sorting leaves the order in the match alone. Sorted by address,
// the two must be equal: a missing, stray or doubly listed thing fails, a different order does
// not.
template <typename Belongs>
void ExpectListed(const General& general, std::vector<Thing*> list, Belongs belongs, const char* name) {
    std::vector<Thing*> expected;
    std::ranges::copy_if(general.allThings, std::back_inserter(expected), [&](Thing* t) { return belongs(*t); });
    std::ranges::sort(expected);
    std::ranges::sort(list);
    EXPECT_TRUE(list == expected) << name << " at " << general.levelDuration;
}

void ExpectConsistent(const General& general) {
    EXPECT_EQ(general.thingPool.Size(), general.allThings.size());
    for (const Thing* thing : general.allThings) {
        EXPECT_TRUE(!thing->hasBeenDestroyed && thing->hp > 0) << thing->thingType->name;
        EXPECT_TRUE(thing->tract->PointIsInTract(thing->currentPos)) << thing->thingType->name;
    }
    // Corpses are compared by number alone: the sum over the tracts against the match's list.
    std::size_t corpses = 0;
    for (const Tract* tract : general.tracts) {
        corpses += tract->deadThings.size();
        ExpectListed(
            general, tract->things, [&](const Thing& t) { return t.tract == tract; }, "tract");
        for (const Player* player : general.players) {
            const TractPlayerList& view = tract->tractPlayerLists[player->id];
            const auto isOurs = [&](const Thing& t) { return t.tract == tract && t.player == player; };
            // Fightable and hostile are asked anew of each thing, so a list that was not updated
            // when a thing changed its stance fails here.
            const auto isFightable = [&](const Thing& t) { return t.tract == tract && t.CanBeFoughtByPlayer(*player); };
            const auto isHostile = [&](const Thing& t) { return t.tract == tract && t.IsHostileForPlayer(*player); };
            ExpectListed(general, view.ourThings, isOurs, "ours");
            ExpectListed(general, view.fightableThings, isFightable, "fightable");
            ExpectListed(general, view.hostileThings, isHostile, "hostile");
        }
    }
    EXPECT_EQ(corpses, general.deadThings.size());
    for (const Player* player : general.players) {
        ExpectListed(
            general, player->things, [&](const Thing& t) { return t.player == player; }, "player");
        std::vector<int> counts(player->thingsOfType.size());
        for (const Thing* thing : player->things) ++counts[thing->thingType->id];
        EXPECT_EQ(counts, player->thingsOfType);
    }
}

TEST(Brawl, EveryKindAgainstEveryOtherLeavesTheMatchConsistentAndAlikeOnEveryPeer) {
    Onlooker onlooker;
    Arena arena;
    Arena peer;
    // Added before anything is spawned, since the onlooker must hear of each creation. It is
    // declared before the arena and so outlives it.
    arena.general.listener.Add(onlooker);
    StageBrawl(arena);
    StageBrawl(peer);

    // Stops after the first second with a failure, as a broken list would be reported again each
    // second.
    for (int second = 0; second < 60 && !testing::Test::HasFailure(); ++second) {
        arena.Run(1000);
        peer.Run(1000);
        ExpectConsistent(arena.general);
        EXPECT_EQ(onlooker.living.size(), arena.general.allThings.size());
    }

    int kills = 0;
    for (const Player* player : arena.general.players) {
        for (const int count : player->thingsOfTypeFraggedEver) kills += count;
    }
    // Guards against a brawl in which hardly anyone fights, which would pass the checks above
    // without testing much.
    EXPECT_GT(kills, 200);
    EXPECT_EQ(FirstDifference(arena.general, peer.general), "");
    EXPECT_EQ(arena.log.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace tl
