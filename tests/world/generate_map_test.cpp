/*
 * Starts matches with chosen seeds, sizes and modes and checks the maps that come out. Some tests
 * pin exact results for one seed or compare a fresh match with a reused one; others run through
 * many maps and check rules that must hold on each. The helpers at the top cover those rules: the
 * tracts are connected, corridors join neighbours once, and starts are owned, walled and free of
 * hostiles. A match object is restarted again and again, so a start must also clear what the
 * previous match left.
 */
#include "world/generate_map.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/simulation/match_digest.h"
#include "support/simulation/test_match.h"
#include "world/connection.h"

namespace tl {
namespace {

constexpr int kMapSizes[] = {2, 3, 4, 5, 7};

void Flood(const Tract& tract, std::set<int>& reached) {
    // The insert fails for a tract already reached, which ends the recursion on maps with loops.
    if (!reached.insert(tract.id).second) return;
    for (const Tract* neighbour : tract.connectedTracts) Flood(*neighbour, reached);
}

bool IsConnected(const General& general) {
    std::set<int> reached;
    Flood(*general.tracts[0], reached);
    // Ids in the set are unique, so equal sizes mean that the flood from tract 0 has reached every
    // tract.
    return reached.size() == general.tracts.size();
}

int DistanceBetween(const Tract& a, const Tract& b) {
    // The fraction is cut off: one step along both axes measures 15556.3 and gives 15556.
    return static_cast<int>(std::hypot(a.currentPos.x - b.currentPos.x, a.currentPos.y - b.currentPos.y));
}

void ExpectSoundCorridors(const General& general) {
    std::set<std::pair<int, int>> joined;
    for (const Connection* corridor : general.connections) {
        // An exact pitch allows corridors between side-by-side neighbours alone, since a diagonal
        // is longer.
        EXPECT_EQ(DistanceBetween(*corridor->tract1, *corridor->tract2), kTractPitch);
        // The pair is sorted first, so a corridor 2-1 counts as a repeat of 1-2 and fails the
        // insert.
        EXPECT_TRUE(joined.insert(std::minmax(corridor->tract1->id, corridor->tract2->id)).second);
    }
}

void ExpectSoundStart(const Player& player) {
    const Tract& start = *player.startTract;
    EXPECT_EQ(start.owner, &player);
    EXPECT_EQ(start.terrainType->id, player.race->startTerrainTypeId);
    EXPECT_FALSE(start.ContainsHostilesToPlayer(player));
    for (const WallPoint& wallPoint : start.wallPoints) {
        // An ASSERT leaves just this helper, so the caller goes on with the next player. It must
        // come before the line that reads the thing's player.
        ASSERT_TRUE(wallPoint.thing);
        EXPECT_EQ(wallPoint.thing->player, &player);
    }
    for (const Tract* neighbour : start.connectedTracts) EXPECT_TRUE(neighbour->contentIsCreated);
}

TEST(GenerateMap, ASeedGivesTheSameMapWhateverWasPlayedBefore) {
    const MatchOptions options{.seed = 777, .mapSize = 5, .gameMode = mode::ImperialConflict, .activePlayers = 3};
    TestMatch fresh;
    fresh.Start(options);

    TestMatch used;
    used.Start({.seed = 999, .mapSize = 7, .gameMode = mode::MonsterHunt});
    // Confirms that the first match left a different state behind, so the restart below really has
    // something to replace.
    EXPECT_NE(MatchDigest(fresh.general), MatchDigest(used.general));
    used.Start(options);
    EXPECT_EQ(FirstDifference(fresh.general, used.general), "");
}

// Peers and replays share only the seed, so a draw more, less or out of turn would part them.
TEST(GenerateMap, ASeedStandsForOneLayout) {
    TestMatch match;
    match.Start({.seed = 12345, .mapSize = 3, .gameMode = mode::MonsterHunt});
    EXPECT_EQ(match.Home().id, 2);
    EXPECT_EQ(match.general.bossTract->id, 7);

    std::vector<int> wildTerrains;
    // Tracts 2 and 7 are missing here because they are the home and the lair checked above.
    for (const int tractId : {0, 1, 3, 4, 5, 6, 8})
        wildTerrains.push_back(match.general.tracts[tractId]->terrainType->id);
    EXPECT_EQ(wildTerrains, (std::vector{3, 10, 3, 30, 1, 38, 4}));

    std::string corridors;
    for (const Connection* corridor : match.general.connections) {
        corridors += fmt::format("{}-{} ", corridor->tract1->id, corridor->tract2->id);
    }
    // The order of creation and the direction of a corridor count as well: 2-1 is not 1-2. Of the
    // twelve pairs of neighbours on this map, 4-5 is the one without a corridor.
    EXPECT_EQ(corridors, "0-1 0-3 1-4 2-1 2-5 3-4 3-6 4-7 5-8 6-7 8-7 ");
}

TEST(GenerateMap, EveryPlayedMapIsConnectedAndEveryFactionHasASafeStart) {
    TestMatch match;
    const int raceCount = static_cast<int>(match.content.races.size());
    for (const int mapSize : kMapSizes) {
        for (const int gameMode : {mode::MonsterHunt, mode::FullConquest, mode::ImperialConflict}) {
            for (int round = 0; round < 24; ++round) {
                // Both steps are even, so the seed stays odd: round 1 moves it by 7918, and a mode
                // by twice its number.
                const std::uint32_t seed = 10001 + 7918 * round + 2 * gameMode;
                SCOPED_TRACE(testing::Message() << "size " << mapSize << ", mode " << gameMode << ", seed " << seed);
                // ImperialConflict takes 2, 3 and 4 players in turn, the other modes one. The race
                // runs from 1 to raceCount - 1, so race 0 is skipped, and the content needs at
                // least two races or the remainder would divide by zero.
                match.Start({.seed = seed,
                             .mapSize = mapSize,
                             .gameMode = gameMode,
                             .activePlayers = gameMode == mode::ImperialConflict ? 2 + round % 3 : 1,
                             .race = 1 + round % (raceCount - 1)});

                EXPECT_TRUE(IsConnected(match.general));
                EXPECT_TRUE(match.general.generateMap.ValidatePathing());
                EXPECT_EQ(match.general.bossTract != nullptr, gameMode == mode::MonsterHunt);
                ExpectSoundCorridors(match.general);
                for (const Player* player : match.general.players) {
                    if (player->canDiscover) ExpectSoundStart(*player);
                }
            }
        }
    }
    // The log is read once after every match, so an error here does not tell which seed caused it.
    EXPECT_TRUE(match.log.errors.empty());
}

TEST(GenerateMap, APersonStartsInFromTheCornerExceptInANetworkMatch) {
    TestMatch match;
    // Counts the steps to the nearer edge on each axis. With mapSize 7 the last cell is 6, so a
    // start in cell 2, 4 has an inset of 2, 2, whichever corner it is near.
    const auto insetOf = [&](const Player& player) {
        const V2Int cell = player.startTract->currentPos / kTractPitch;
        const int last = match.general.mapSize - 1;
        return V2Int{std::min(cell.x, last - cell.x), std::min(cell.y, last - cell.y)};
    };
    for (const auto& [mapSize, inset] : {std::pair{2, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 2}}) {
        match.Start({.mapSize = mapSize, .gameMode = mode::ImperialConflict, .activePlayers = 2});
        EXPECT_EQ(insetOf(match.You()), (V2Int{inset, inset}));
        EXPECT_EQ(insetOf(match.Slot(slot::Invaders)), V2Int::Zero());
    }
    // The same size gave an inset of 2 above; in a network match the person starts right in the
    // corner.
    match.Start({.mapSize = 7, .gameMode = mode::ImperialConflict, .activePlayers = 2, .network = true});
    EXPECT_EQ(insetOf(match.You()), V2Int::Zero());
}

TEST(GenerateMap, DifficultyGrowsWithDistanceToTheFarthestCorner) {
    TestMatch match;
    match.Start({.mapSize = 7});
    const GenerateMap& generator = match.general.generateMap;
    // The distances are one and four steps, straight and diagonal. Difficulty outgrows distance:
    // four times 11000 gives about six times 220. The diagonal of four steps, 62225, is the
    // farthest corner from a home two steps in on a map of seven.
    for (const auto& [distance, difficulty] : {std::pair{11000, 220}, {15556, 222}, {44000, 1311}, {62225, 2895}}) {
        EXPECT_EQ(generator.GetDifficulty(distance), difficulty);
    }
    for (const Tract* tract : match.general.tracts) {
        if (tract == &match.Home()) continue;
        EXPECT_EQ(tract->difficulty, generator.GetDifficulty(DistanceBetween(*tract, match.Home())));
        EXPECT_FALSE(tract->terrainType->onlyBossTracts);
        EXPECT_GE(tract->difficulty, tract->terrainType->minTractDifficultyToSpawnIn);
    }
}

TEST(GenerateMap, TheBossLivesFarFromTheHunter) {
    TestMatch match;
    // The limits are 5500 times the size except for size 3. There 23100 also rules out a tract two
    // straight steps away, at 22000, so the lair must be off the row and column of the home.
    for (const auto& [mapSize, least] : {std::pair{2, 11000}, {3, 23100}, {4, 22000}, {5, 27500}, {7, 38500}}) {
        for (std::uint32_t seed = 10001; seed < 10021; seed += 2) {
            match.Start({.seed = seed, .mapSize = mapSize, .gameMode = mode::MonsterHunt});
            const Tract& lair = *match.general.bossTract;
            EXPECT_GE(DistanceBetween(lair, match.Home()), least);
            EXPECT_EQ(lair.terrainType, match.general.selectedMonsterHuntType->terrainType);
            // The factor is 6 for size 2 and 7 for the larger sizes, where 3 * mapSize already
            // exceeds the cap.
            EXPECT_EQ(lair.difficulty,
                      std::min(7, 3 * mapSize) * match.general.generateMap.GetDifficulty(4400 * mapSize));
        }
    }
}

TEST(GenerateMap, AHuntWithoutRoomForItsBossBecomesAConquest) {
    TestMatch match;
    // Four players on a map of four tracts leave none for a lair, so the hunt falls back on
    // another victory condition instead of failing.
    match.Start({.mapSize = 2, .gameMode = mode::MonsterHunt, .activePlayers = 4});
    EXPECT_TRUE(match.log.Mentions("Failed to find tract for boss. Victory: total cleanup"));
    EXPECT_EQ(match.general.victoryCondition, VictoryCondition::Conquest);
}

}  // namespace
}  // namespace tl
