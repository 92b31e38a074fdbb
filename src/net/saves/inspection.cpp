/*
 * Tests a saved match or a replay against the content catalogue and against itself, and yields a
 * message about the first test that failed, or nothing. Constructing an inspection runs its tests,
 * and FindFault builds one only to read the result. The tests share that one message: once it is
 * set, later ones leave it as it is, and a test that uses a recorded id as an index first makes
 * sure that none is set. A save goes from its terms through the match-wide values to the lists of
 * records, tracts before the corridors that look them up.
 */
#include "net/saves/inspection.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/level_lookup.h"
#include "net/saves/replay.h"
#include "net/saves/save_records.h"
#include "things/countdown.h"
#include "things/thing.h"
#include "world/tract.h"
#include "world/tract_area.h"

namespace tl {
namespace {

// Both ends belong to the range. One whose max lies below its min contains nothing, which is how
// an empty list refuses every index.
struct Range {
    // Takes 64 bits so that a running sum beyond the int limits is compared as it is and not cut
    // first.
    bool Contains(std::int64_t value) const { return value >= min && value <= max; }
    // Moves the lower end to kNoId, for references that may be left unset; the upper end stays.
    Range OrNone() const { return {kNoId, max}; }

    int min;
    int max;
};

// Far wider than any match needs, yet narrow enough for the rules' 32-bit arithmetic. What play only ever adds to, or
// sets to a moment of the match, is a tally and never below 0; what counts down may pass 0 before it is wound up again,
// and play keeps it within these however long it waits.
constexpr Range kTally{0, 1'000'000'000};
constexpr Range kAmount{-1'000'000'000, 1'000'000'000};
// Reaches equally far to both sides of 0, so an overdue timer passes as well as one still running.
constexpr Range kTimer{kLongOverdue, -kLongOverdue};
constexpr Range kClock{0, kLongSince};  // a moment of the match, or one far beyond it for "until woken"
// What grows for as long as the match is played: its clock, and its counts of steps, turns and things made, which grow
// more slowly still. 32 bits hold no year of play, so a load leaves a week of it before a save would refuse them.
constexpr int kWeekOfPlay = 7 * 24 * 3600 * 1000;
// A week is 604,800,000 milliseconds, which leaves 395,200,000 as the highest count that may still
// be played on from.
constexpr Range kCountToPlayOn{0, kTally.max - kWeekOfPlay};
constexpr Range kCount{0, 1'000'000};
constexpr Range kFew{0, 1000};
constexpr Range kFlag{0, 1};
constexpr Range kBudget{0, Tract::kMostBudget};
constexpr Range kCoordinate{-kTractPitch, (General::kGridSize + 1) * kTractPitch};
constexpr Range kStride{-100'000, 100'000};
constexpr Range kDamagePerSecond{0, 10'000'000};
constexpr Range kFreezeFactor{-100'000, 100'000};
constexpr Range kTraitFactor{100, 5000};
constexpr Range kFreeUnits{0, 5000};  // in a whole match; a few bytes could otherwise ask for millions
constexpr Range kStepLength{0, 1000};
constexpr float kFarthestCamera = 10'000;

Range Exactly(auto value) {
    return {static_cast<int>(value), static_cast<int>(value)};
}

// A list of three gives 0 to 2. An empty list gives 0 to -1, which no index satisfies.
Range IndexOf(const auto& list) {
    return {0, static_cast<int>(list.size()) - 1};
}

// The lengths that a list by id may have: the catalogue may have grown since.
Range UpTo(const auto& catalogue) {
    // With five kinds in the catalogue, lengths 0 to 5 pass. A longer list is refused, since its
    // last entries would belong to no kind.
    return {0, static_cast<int>(catalogue.size())};
}

// Runs through any number of tests and keeps the first that fails. No test may rely on an earlier one unless it has
// asked IsSound.
class Inspection {
public:
    explicit Inspection(const ManageContent& content) : content_(content) {}

    const std::optional<std::string>& Fault() const { return fault_; }

protected:
    // To be asked before a recorded id serves as an index or a divisor: the tests do not throw or
    // return early, so code after a failed one still runs.
    bool IsSound() const { return !fault_; }

    void Expect(bool holds, std::string_view what) {
        if (!holds && !fault_) fault_ = fmt::format("{} is impossible", what);
    }

    // The braces at the call refuse narrowing, so a 64-bit variable does not compile here instead
    // of being cut to fit. The message names the value, as in "health cannot be -2000000000".
    void Within(Range range, std::string_view what, std::initializer_list<int> values) {
        for (const int value : values) {
            if (!range.Contains(value) && !fault_) fault_ = fmt::format("{} cannot be {}", what, value);
        }
    }

    // Without a length of its own, a list may be as long as kTally allows. The values are tested
    // even when the length is wrong, but the message about the length then stands.
    void EachWithin(Range range, std::string_view what, const std::vector<int>& values, Range length = kTally) {
        if (!length.Contains(std::ssize(values)) && !fault_)
            fault_ = fmt::format("a list of {} has the wrong length", what);
        for (const int value : values) Within(range, what, {value});
    }

    // Serves both kinds of record, which use the same field names. AdoptTerms relies on these
    // tests: it dereferences the AI strength lookup and indexes the catalogue lists without asking
    // again.
    void InspectTerms(const auto& record) {
        Expect(MapSizeIdFromSize(content_, record.mapSize).has_value(), "the map size");
        Expect(DifficultyLevelIdFromMultiplier(content_, record.difficulty).has_value(), "the difficulty");
        Expect(AiDifficultyLevelIdFromMultiplier(content_, record.activeAIStrength).has_value(), "the AI strength");
        // Counts the factions alone. The list of players also holds the passive ones, so their
        // number is taken off the limit here and added back in InspectMatch.
        Within({1, kMaxPlayers - kPassivePlayersNr}, "the number of factions", {record.activePlayersNr});
        Within(kFlag, "the victory condition", {record.victoryCondition});
        Within(IndexOf(content_.gameModes), "the game mode", {record.gameModeId});
        Within(IndexOf(content_.monsterHuntTypes), "the hunt", {record.selectedMonsterHuntTypeId});
        // Starts at race::King and not at 0, so a race listed before it cannot lead the local
        // player.
        Within({race::King, IndexOf(content_.races).max}, "the leader", {record.localControlledPlayerRaceId});
    }

    void InspectKind(int id) {
        // The range test has to stand first: && then skips the lookup for an id outside the
        // catalogue. A blank entry is refused although its index exists.
        Expect(IndexOf(content_.thingTypes).Contains(id) && !content_.thingTypes[id].IsBlank(), "a kind of thing");
    }

    const ManageContent& content_;

private:
    std::optional<std::string> fault_;
};

// The index ranges come from the lengths of the state's own lists, once, before any test runs.
// InspectMatch then ties the lengths of the player and tract lists to the terms.
class SaveInspection : public Inspection {
public:
    SaveInspection(const GameState& state, const ManageContent& content, Purpose purpose)
        : Inspection(content),
          state_(state),
          purpose_(purpose),
          thing_(IndexOf(state.thingDatas)),
          tract_(IndexOf(state.tractDatas)),
          player_(IndexOf(state.playerDatas)),
          onePerPlayer_(Exactly(state.playerDatas.size())) {
        InspectTerms(state);
        // Needs a known map size, since it squares it: an unchecked 100,000 would give
        // 10,000,000,000, more than 32 bits hold.
        if (IsSound()) InspectMatch();
        InspectAll(state.playerDatas);
        InspectAll(state.tractDatas);
        InspectAll(state.connectionDatas);
        InspectAll(state.thingDatas);
        InspectAll(state.levelUpDatas);
    }

private:
    // Each record's id must equal its place in the list, which also rules out duplicates. That is
    // why an id found in another record can be used directly as an index. The loop ends at the
    // first fault, so no list is begun once one has been found.
    void InspectAll(const auto& datas) {
        for (int i = 0; i < std::ssize(datas) && IsSound(); ++i) {
            Within(Exactly(i), "a record's place", {datas[i].id});
            // Asked again because the place was tested just above, and the tests of a tract
            // calculate with its id.
            if (IsSound()) Inspect(datas[i]);
        }
    }

    void InspectMatch() {
        const GameState& s = state_;
        Expect(std::ssize(s.playerDatas) == kPassivePlayersNr + s.activePlayersNr, "the number of players");
        // A map of size 10 needs exactly 100 tracts, one for each cell, so tract_ spans the whole
        // grid and nothing more.
        Expect(std::ssize(s.tractDatas) == s.mapSize * s.mapSize, "the number of tracts");
        Within({kFirstPlayerIdThatsHumanOrAI, player_.max}, "the local player", {s.localControlledPlayerId});
        Within(tract_.OrNone(), "the boss's tract", {s.bossTractId});
        // A counter at 400,000,000 can therefore be saved but not loaded, as it lies between the
        // two upper ends.
        const Range counter = purpose_ == Purpose::Load ? kCountToPlayOn : kTally;
        Within(counter, "a counter", {s.levelDuration, s.gameStepId, s.currentLockStepId, s.lastAssignedThingPermaId});
        Within(kTimer, "the victory countdown", {s.certainVictoryDelay});
        for (const auto* list : {&s.startPositionsX, &s.startPositionsY}) {
            EachWithin(kCoordinate, "start positions", *list, onePerPlayer_);
        }
        for (const auto* list : {&s.aiUpdateTimers, &s.aiAttackTimers, &s.aiSlowActionTimers}) {
            EachWithin(kTimer, "AI timers", *list, onePerPlayer_);
        }
        for (const float value : {s.cameraX, s.cameraY, s.cameraDistance}) {
            // Written so that a NaN fails: its comparison is false, which counts as a fault.
            // Asking for a value above the limit would let it through. Infinity fails as well.
            Expect(std::abs(value) <= kFarthestCamera, "the camera's place");
        }
    }

    void Inspect(const PlayerData& player) {
        // The passive players come first in the list and must have no start tract, while a faction
        // must have a real one.
        const bool isFaction = player.id >= kFirstPlayerIdThatsHumanOrAI;
        Within(isFaction ? tract_ : Exactly(kNoId), "a start tract", {player.startTractId});
        Within(IndexOf(content_.races).OrNone(), "a leader", {player.raceId});
        Within({0, kMostLevelsGained}, "the levels gained", {player.levelsGainedEver});
        // Every price is checked before it is paid.
        EachWithin({0, kMostInStock}, "resources", player.resources, Exactly(kResourceCount));
        EachWithin({0, kMostHarvested}, "resources", player.resourcesHarvestedEver, Exactly(kResourceCount));
        for (const auto* list : {&player.thingsOfTypeCreatedEver, &player.thingsOfTypeFraggedEver}) {
            EachWithin({0, kMostOfAKind}, "statistics", *list, UpTo(content_.thingTypes));
        }
        EachWithin(kFlag, "built kinds", player.thingTypeHasBeenBuilt, UpTo(content_.thingTypes));
        // Unlike the built kinds above, these are counts and not flags, so a value above 1 passes.
        EachWithin(kTally, "technologies", player.techTypeIsResearched, UpTo(content_.techTypes));
    }

    void Inspect(const TractData& tract) {
        // On a map of size 10, id 23 is cell (2, 3), so the tract must lie at two pitches by
        // three. The divisor cannot be 0 here, because a map of size 0 must have an empty list of
        // tracts to get this far.
        const V2Int cell{tract.id / state_.mapSize, tract.id % state_.mapSize};
        Expect(V2Int{tract.x, tract.y} == cell * kTractPitch, "a tract's place");
        Within(kFlag, "a tract's state", {tract.isVisible, tract.contentIsCreated, tract.hasEverBeenDiscovered});
        // Both are 0 or 1 by now, or a fault is already set. The comparison fails only for a tract
        // that is visible, 1, with content not created, 0.
        Expect(tract.contentIsCreated >= tract.isVisible, "a visible tract without content");
        Within(kTimer, "a tract's timer", {tract.reUnDiscoverTimer});
        Within(IndexOf(content_.terrainTypes), "a terrain", {tract.terrainTypeId});
        Within(kBudget, "a tract's budget", {tract.difficulty, tract.richness});
        Within(player_, "a tract's owner", {tract.ownerId});
        EachWithin(kFlag, "former owners", tract.hasBeenOwnedByPlayers, onePerPlayer_);
        EachWithin(kTally, "last battles", tract.aiLastBattleEndedMoments, onePerPlayer_);
        EachWithin({0, Tract::kMostRegrowth}, "regrowth limits", tract.maxThingsToSpawn, UpTo(content_.thingTypes));
        EachWithin(kTimer, "regrowth timers", tract.thingsToSpawnCooldowns, UpTo(content_.thingTypes));
    }

    // The tracts' own lists of neighbours are not read: they follow from these.
    void Inspect(const ConnectionData& corridor) {
        Within(tract_, "a corridor's end", {corridor.tract1Id, corridor.tract2Id});
        // Both ends are used as indexes from here on, so a bad one has to stop the test.
        if (!IsSound()) return;
        const TractData& from = state_.tractDatas[corridor.tract1Id];
        const TractData& to = state_.tractDatas[corridor.tract2Id];
        // The sum is one pitch only for tracts that share a side. Diagonal neighbours give two
        // pitches, and a corridor from a tract to itself gives 0.
        Expect(std::abs(from.x - to.x) + std::abs(from.y - to.y) == kTractPitch, "a corridor's length");
        // The smaller id goes first, so 5 to 2 and 2 to 5 both become (2, 5), and the second
        // insertion reports that the pair is already there.
        Expect(joined_.insert(std::minmax(from.id, to.id)).second, "a second corridor between two tracts");
    }

    void Inspect(const ThingData& thing) {
        InspectReferences(thing);
        // Looks up the kind in the catalogue, so the references must have passed. The two tests
        // after it index nothing and may run in any case.
        if (IsSound()) InspectWallPoint(thing);
        InspectMovement(thing);
        InspectCondition(thing);
    }

    // A wall is made on its point and holds it until it falls; nothing else ever stands on one.
    void InspectWallPoint(const ThingData& t) {
        const bool hasWallPoint = t.wallPointTractAreaToSplit != kNoId;
        const bool isWall = content_.thingTypes[t.thingTypeId].isWall;
        Expect(hasWallPoint || !isWall, "a wall without its wall point");
        Expect(isWall || !hasWallPoint, "a wall point under a thing that is no wall");
    }

    void InspectReferences(const ThingData& t) {
        InspectKind(t.thingTypeId);
        // Ids start at 1 and end at the last one the match handed out, so a higher one would
        // collide with a thing still to be made.
        Within({1, state_.lastAssignedThingPermaId}, "a thing's id", {t.permaId});
        Within(tract_, "a thing's tract", {t.tractId});
        Within(tract_.OrNone(), "a watched tract", {t.seekTargetsInConnectedTractId});
        Within(player_, "a thing's player", {t.playerId});
        Within(player_.OrNone(), "a poisoner", {t.playerThatAppliedBurnOrPoisonId});
        Within({kNoId, kDirectionCount - 1}, "a wall point", {t.wallPointTractAreaToSplit});
        Within(IndexOf(content_.resourceTypes).OrNone(), "a resource",
               {t.carringResourceTypeId, t.preferredResourceId});
        Within(thing_.OrNone(), "a reference to a thing",
               {t.targetThingId, t.preferredTargetThingId, t.lastThingThatAppliedPoisonId, t.lastThingThatAppliedBurnId,
                t.transportingThingId});
        EachWithin(thing_.OrNone(), "spawned things", t.noTargetSpawnedThingsIds);
        Expect(t.transportingThingId != t.id, "a thing that carries itself");
    }

    void InspectMovement(const ThingData& t) {
        Within(kCoordinate, "a position",
               {t.x, t.y, t.knockBackTargetPosX, t.knockBackTargetPosY, t.certainPosX, t.certainPosY});
        Within(kStride, "a speed", {t.hspeed, t.vspeed});
        EachWithin(kCoordinate, "waypoints", t.movementListX);
        // The two lists are the halves of the same points, so the second must be exactly as long
        // as the first.
        EachWithin(kCoordinate, "waypoints", t.movementListY, Exactly(t.movementListX.size()));
    }

    void InspectCondition(const ThingData& t) {
        Within(kAmount, "health", {t.hp});
        Within(kTally, "experience or a stock", {t.xp, t.resourceAmountTotal});
        // A thing that carries no kind of resource must have a load of exactly 0. With a kind set,
        // 0 to 1,000,000 passes.
        Within(t.carringResourceTypeId == kNoId ? Exactly(0) : kCount, "a load", {t.carringResourceAmount});
        Within({0, Thing::kMostExtraLives}, "spare lives or levels", {t.extraLives});
        Within(kFew, "spare lives or levels", {t.extraLevelsGained});
        Within(kDamagePerSecond, "poison or fire", {t.poisonDps, t.burnDps});
        Within(kFreezeFactor, "frost", {t.freezeFactor});
        Within(kFlag, "a thing's state",
               {t.ignoreTargetSeekingUntilStop, t.isBoss, t.beingKnockedBack, t.certainPosIsSet});
        Within(kTimer, "a thing's timer",
               {t.coolDown, t.nonFightActivityCoolDown, t.regenCoolDown, t.moveAgainToTargetTimer, t.poisonDuration,
                t.burnDuration, t.freezeDuration, t.seekTargetTimer, t.passiveIncomeCoolDown});
        Within(kClock, "a thing's clock", {t.haveBeenStandingTime, t.sleepingUntil, t.idleTime});
        // The lower end keeps every factor well above 0, so none can wipe out or reverse what it
        // is applied to.
        Within(kTraitFactor, "a trait",
               {t.traitHpMaxFactor, t.traitXpMaxFactor, t.traitDamageFactor, t.traitRegenFactor, t.traitProfitFactor,
                t.traitFireDamageFactor, t.traitFreezeFactorFactor, t.traitPoisonDamageFactor,
                t.traitTerrainPenaltyFactor});
    }

    const GameState& state_;
    Purpose purpose_;
    Range thing_;
    Range tract_;
    Range player_;
    Range onePerPlayer_;
    // The pairs of tracts already joined, smaller id first. It fills as the corridors are
    // inspected in turn.
    std::set<std::pair<int, int>> joined_;
};

// The orders are left to the match, which checks each as it falls due.
class ReplayInspection : public Inspection {
public:
    ReplayInspection(const Replay& replay, const ManageContent& content) : Inspection(content) {
        InspectTerms(replay);
        // A turn of 0 steps is refused, so the lower end is 1 and not that of kFew.
        Within({1, kFew.max}, "the steps of a turn", {replay.gameStepsPerLockstep});
        Within(kTally, "the outcome timer", {replay.slowTimer});
        Within(kTally, "the last step", {replay.lastGameStep});
        Expect(replay.recruitingDate.empty() || replay.recruitingDate.size() == Replay::kDateLength, "the date");
        EachWithin(kFlag, "start rewards", replay.startRewards, {0, kResourceCount});
        EachWithin(kStepLength, "step lengths", replay.dTimes);
        InspectRewards(replay);
    }

private:
    // The lists run in parallel: entry i of each describes the same reward. All must be as long as
    // the list of steps before the loop may index them together.
    void InspectRewards(const Replay& replay) {
        const Range onePerReward = Exactly(replay.rewardSteps.size());
        // Equal neighbours count as sorted, so several rewards may fall in the same step.
        Expect(std::ranges::is_sorted(replay.rewardSteps), "the order of the rewards");
        EachWithin(kTally, "reward steps", replay.rewardSteps, onePerReward);
        EachWithin(IndexOf(content_.resourceTypes).OrNone(), "rewards", replay.rewardResourceTypeIds, onePerReward);
        EachWithin(IndexOf(content_.thingTypes).OrNone(), "rewards", replay.rewardThingTypeIds, onePerReward);
        EachWithin(kCount, "rewards", replay.rewardAmounts, onePerReward);
        EachWithin(kCoordinate, "rewards", replay.rewardPositionsX, onePerReward);
        EachWithin(kCoordinate, "rewards", replay.rewardPositionsY, onePerReward);

        std::int64_t total = 0;
        std::int64_t freeUnits = 0;
        // The upper end of onePerReward is the number of rewards, hence the strict comparison. A
        // list of the wrong length has set a fault by now, and the loop does not start.
        for (int i = 0; i < onePerReward.max && IsSound(); ++i) {
            // Adds first and tests the new total. With rewards of 1,000,000 each, a thousand reach
            // the limit exactly and the next one fails; 64 bits hold the sum meanwhile.
            Expect(kTally.Contains(total += replay.rewardAmounts[i]), "the sum of the rewards");
            // A reward without a thing counts towards the total alone, and there is no kind to
            // look up.
            if (replay.rewardThingTypeIds[i] == kNoId) continue;
            InspectKind(replay.rewardThingTypeIds[i]);
            // Free units are placed where the player points, and a wall stands only on its wall point.
            if (IsSound()) Expect(!content_.thingTypes[replay.rewardThingTypeIds[i]].isWall, "a wall as a reward");
            // Three rewards of 2000 units make 2000, 4000 and then 6000, so the third is refused
            // although each alone would pass.
            Expect(kFreeUnits.Contains(freeUnits += replay.rewardAmounts[i]), "the number of free units");
        }
    }
};

}  // namespace

std::optional<std::string> FindFault(const GameState& state, const ManageContent& content, Purpose purpose) {
    // The message is copied into the returned value before the temporary inspection, which owns
    // it, is destroyed.
    return SaveInspection(state, content, purpose).Fault();
}

std::optional<std::string> FindFault(const Replay& replay, const ManageContent& content) {
    return ReplayInspection(replay, content).Fault();
}

}  // namespace tl
