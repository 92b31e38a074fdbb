#include <gtest/gtest.h>

#include <algorithm>

#include "support/saves/record_walk.h"
#include "support/saves/saved_match.h"
#include "support/simulation/match_digest.h"
#include "things/create_thing_request.h"
#include "things/object_factory.h"

namespace tl {
namespace {

// Without what a load is known to change.
std::string LastingRecords(const SavedMatch& match) {
    GameState state = match.State();
    state.arrowDatas.clear();
    state.lastAssignedThingPermaId = 0;
    return Dump(state);
}

// What no record holds, and the load has to work out again.
std::vector<std::vector<int>> DerivedValues(const General& general) {
    std::vector<std::vector<int>> values;
    for (const Thing* thing : general.allThings) {
        values.push_back({thing->hpMax, thing->xpMax, thing->damage, thing->transportedBy ? 1 : 0});
    }
    for (const Player* player : general.players) {
        values.emplace_back(player->thingTypeIsLocked.begin(), player->thingTypeIsLocked.end());
        values.emplace_back(player->techTypeIsLocked.begin(), player->techTypeIsLocked.end());
        values.push_back(player->thingsOfType);
    }
    for (const Tract* tract : general.tracts) {
        values.push_back({static_cast<int>(tract->things.size()), tract->totalHarvestEffort});
        for (const WallPoint& point : tract->wallPoints)
            values.back().push_back(point.thing ? point.thing->permaId : 0);
    }
    return values;
}

struct Saves : testing::Test, SavedMatch {
    using TestMatch::Run;

    void StartEmpty(const MatchOptions& options = {}) {
        TestMatch::StartEmpty(options);
        for (Tract* tract : general.tracts) tract->CalculateTotalHarvestEffort();
    }

    // Into another run of the game, in which another match is under way.
    void ExpectFaithfulLoad() {
        other.Start({.seed = 7, .mapSize = 2, .activePlayers = 4});
        ASSERT_TRUE(other.LoadFile(SaveFile())) << other.log.warnings.back();
        EXPECT_EQ(FirstDifference(LastingRecords(*this), LastingRecords(other)), "");
        EXPECT_EQ(DerivedValues(general), DerivedValues(other.general));
    }

    Thing& Loaded(const Thing& thing) {
        return **std::ranges::find(other.general.allThings, thing.permaId, &Thing::permaId);
    }

    SavedMatch other;
};

struct LateMatch : Saves, testing::WithParamInterface<int> {};

TEST_P(LateMatch, ComesBackAsItWasAndGoesOn) {
    const MatchOptions byMode[] = {
        {.seed = 11, .gameMode = mode::MonsterHunt, .race = race::Mona, .hunt = 3},
        {.seed = 12, .mapSize = 4, .difficulty = difficulty_level::Impossible},
        {.seed = 13, .mapSize = 4, .gameMode = mode::ImperialConflict, .activePlayers = 4, .aiLevel = ai_level::Insane},
    };
    Start(byMode[GetParam()]);
    general.DiscoverAll();
    for (int round = 0; round < 3; ++round) {
        Play(3 * 60000, 50);
        ExpectFaithfulLoad();
    }
    other.log.Clear();
    other.Play(60000, 50);
    EXPECT_EQ(other.general.levelDuration, general.levelDuration + 60000);
    EXPECT_FALSE(other.State().thingDatas == State().thingDatas);
    EXPECT_EQ(other.log.errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Saves, LateMatch,
                         testing::Values(mode::MonsterHunt, mode::FullConquest, mode::ImperialConflict));

TEST_F(Saves, EveryKindOfThingComesBack) {
    Start();
    general.factory.CreateEveryCreature();
    for (int second = 0; second < 10; ++second) {
        ExpectFaithfulLoad();
        Run(1000);
    }
}

TEST_F(Saves, WhatFallsAsleepLateInTheMatchSleepsOn) {
    StartEmpty();
    Run(5000);
    const Thing& lair = Spawn(kind::SunkenRuins, slot::Monsters, AtHome(2000));
    ASSERT_TRUE(lair.IsAsleep());
    ExpectFaithfulLoad();
    EXPECT_TRUE(Loaded(lair).IsAsleep());
}

TEST_F(Saves, AWoundedBossAndAHardyUnitKeepTheirHealthAndDamage) {
    Start({.gameMode = mode::MonsterHunt});
    general.DiscoverAll();
    Thing& boss = **std::ranges::find(general.allThings, true, &Thing::isBoss);
    Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    guard.traits = {.hpMaxFactor = 1200, .xpMaxFactor = 800, .damageFactor = 1250};
    guard.ApplyTraitEffects();
    guard.xp = guard.xpMax - 1;
    for (Thing* wounded : {&boss, &guard}) wounded->hp = wounded->hpMax - 1234;
    ExpectFaithfulLoad();

    for (const Thing* wounded : {&boss, &guard}) {
        EXPECT_EQ(Loaded(*wounded).hp, wounded->hpMax - 1234);
        EXPECT_EQ(Loaded(*wounded).damage, wounded->damage);
    }
    Loaded(boss).DestroySimple(nullptr, true);
    EXPECT_TRUE(other.general.certainVictoryDelay);
}

TEST_F(Saves, TheFarmsAndWallsOfAContestedTractStayWithItsOwner) {
    StartEmpty({.activePlayers = 2});
    // The one thing that holds the tract comes last in the file.
    Thing& firstDefender = Spawn(kind::Guard, slot::You, AtHome());
    const Thing& farm = Spawn(kind::Farm, slot::You, AtHome(2000));
    Home().CreateWallsAndReplaceLowerValueWalls(You(), content.thingTypes[kind::WoodWall]);
    Spawn(kind::Knight, slot::Invaders, AtHome(-2000));
    Spawn(kind::Guard, slot::You, AtHome(0, 2000));
    firstDefender.DestroySimple(nullptr, true);
    ExpectFaithfulLoad();

    EXPECT_EQ(Loaded(farm).player, &other.You());
    EXPECT_EQ(other.Home().wallPoints[0].thing->player, &other.You());
    EXPECT_EQ(other.Home().ownerCombinedAIValue, Home().ownerCombinedAIValue);
}

TEST_F(Saves, LeadersAndUnlockedKindsComeBack) {
    StartEmpty({.activePlayers = 2, .race = race::Barbarian});
    Slot(slot::Invaders).race = &content.races[race::Farmer];
    const std::vector<bool> locksAtFirst = You().thingTypeIsLocked;
    Spawn(kind::Storehouse, slot::You, AtHome()).DestroySimple(nullptr, true);
    ASSERT_NE(You().thingTypeIsLocked, locksAtFirst);
    ExpectFaithfulLoad();

    EXPECT_EQ(other.Slot(slot::Invaders).race->id, race::Farmer);
    EXPECT_EQ(other.general.selectedRace->id, race::Barbarian);
}

TEST_F(Saves, AThingCaughtLevellingUpIsNotLost) {
    StartEmpty();
    Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    guard.MakeBoss();
    guard.GetExtraLives(2, {});
    const int nextLevel = guard.thingType->nextLevelThingType->id;
    ASSERT_TRUE(guard.GainXp(guard.xpMax));
    ExpectFaithfulLoad();

    other.Step();
    const auto veteran = std::ranges::find(other.You().things, true, &Thing::isBoss);
    ASSERT_NE(veteran, other.You().things.end());
    EXPECT_EQ((*veteran)->thingType->id, nextLevel);
    EXPECT_GE((*veteran)->extraLives, 2);
}

TEST_F(Saves, TheCameraAndTheLivingMembersOfControlGroupsComeBack) {
    StartEmpty();
    Thing& first = Spawn(kind::Guard, slot::You, AtHome());
    Thing& fallen = Spawn(kind::Guard, slot::You, AtHome(1000));
    Thing& last = Spawn(kind::Archer, slot::You, AtHome(2000));
    onlooker.view = {.cameraPosition = {3.5F, -2}, .cameraDistance = 12};
    onlooker.view.controlGroups[9] = {last.handle, fallen.handle, first.handle};
    fallen.DestroySimple(nullptr, true);
    ExpectFaithfulLoad();

    EXPECT_EQ(other.onlooker.view.controlGroups[9], (std::vector{Loaded(last).handle, Loaded(first).handle}));
    EXPECT_EQ(other.onlooker.view.cameraPosition.x, 3.5F);
}

TEST_F(Saves, SavingChangesNothingAndProjectilesAreNotBroughtBack) {
    StartEmpty();
    Spawn(kind::Archer, slot::You, AtHome(-1500));
    Spawn(kind::Guard, slot::Bandits, AtHome(1500));
    ASSERT_TRUE(RunUntil([&] { return !general.arrows.empty(); }));
    const std::string before = MatchDump(general);
    const std::string file = SaveFile();
    EXPECT_EQ(FirstDifference(before, MatchDump(general)), "");
    EXPECT_EQ(State().arrowDatas.at(0).shootingThingId, 0);

    ASSERT_TRUE(LoadFile(file));
    EXPECT_TRUE(general.arrows.empty());
}

TEST_F(Saves, AVictoryCountdownBelongsToTheFileAndNotToTheMatchItReplaces) {
    Start();
    const std::string undecided = SaveFile();
    general.DeclareVictoryWithDelay();
    const std::string decided = SaveFile();

    ASSERT_TRUE(LoadFile(undecided));
    Run(11000);
    EXPECT_FALSE(general.levelIsFinished);
    ASSERT_TRUE(LoadFile(decided));
    Run(11000);
    EXPECT_EQ(general.levelFinishResult, MatchResult::Won);
}

TEST_F(Saves, AFileFromASmallerCatalogueIsPaddedAndLooseEndsAreSkipped) {
    Start({.activePlayers = 2});
    GameState state = State();
    for (PlayerData& player : state.playerDatas) {
        player.raceId = kNoId;
        player.thingTypeHasBeenBuilt.clear();
        player.thingsOfTypeCreatedEver.resize(3);
        player.techTypeIsResearched = {1};
    }
    state.tractDatas[0].maxThingsToSpawn.resize(3);
    state.tractDatas[0].thingsToSpawnCooldowns.resize(3);
    state.thingDatas[0].noTargetSpawnedThingsIds = {kNoId, 1};
    state.controlGroupIds[0] = {kNoId, 99999, 1};
    ASSERT_TRUE(Load(state));

    EXPECT_EQ(You().thingsOfTypeCreatedEver.size(), content.thingTypes.size());
    EXPECT_TRUE(You().techTypeIsResearched[0]);
    EXPECT_EQ(Slot(slot::Invaders).race->id, race::Barbarian);
    EXPECT_EQ(general.tracts[0]->maxThingsToSpawn.back(), 0);
    EXPECT_EQ(general.tracts[0]->thingsToSpawnCooldowns.back(), 1000);
    EXPECT_EQ(general.allThings[0]->noTargetSpawnedThings, std::vector{general.allThings[1]->handle});
    EXPECT_TRUE(log.Mentions("noTargetSpawnedThingsIds [k] < 0"));
    EXPECT_EQ(onlooker.view.controlGroups[0], std::vector{general.allThings[1]->handle});
}

}  // namespace
}  // namespace tl
