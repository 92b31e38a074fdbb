/*
 * Boils a match down to one 64-bit hash, or writes the same numbers out as text, and finds the
 * first line where two such texts part. WalkMatch hands the match's fields and then its lists to a
 * Walker, which takes each value apart by its type until only numbers remain. Hash and text come
 * from one walk in one order, so when two hashes differ the texts differ too. A field that is
 * added, dropped or moved here alters the digests, so only digests made by the same walk can be
 * compared.
 */
#include "support/simulation/match_digest.h"

#include <fmt/core.h>

#include <sstream>
#include <type_traits>

#include "ai/ai.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "things/arrow.h"
#include "things/create_thing_request.h"
#include "things/dead_thing.h"
#include "things/thing.h"
#include "world/connection.h"
#include "world/tract.h"

namespace tl {
namespace {

// Walks the match field by field, hashing each number and, on request, writing it down under its path.
class Walker {
public:
    // Without a string to write to, the walker only hashes and spends no time on paths.
    explicit Walker(std::string* dump = nullptr) : dump_(dump) {}

    // Extends the path by one name, walks the value and cuts the path back to its former length.
    // Nested calls thus build paths such as "tracts[3].currentPos.x", and the next field starts
    // from the same parent again.
    template <typename Value>
    void Field(std::string_view name, const Value& value) {
        const std::size_t outer = path_.size();
        if (dump_) path_ += outer == 0 ? std::string(name) : fmt::format(".{}", name);
        Walk(value);
        path_.resize(outer);
    }

    // For a list that owns its entries. Anywhere else an entry stands for its id.
    template <typename List, typename WalkEntry>
    void Owned(std::string_view name, const List& list, WalkEntry walkEntry) {
        // The length goes in ahead of the entries, so a missing or extra entry shows up as a
        // changed size before anything else in the list.
        Field(name, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The path is replaced, not extended, and left empty at the end. Owned therefore
            // belongs at the top level, where no outer path can be lost.
            if (dump_) path_ = fmt::format("{}[{}]", name, i);
            walkEntry(*this, *list[i]);
        }
        path_.clear();
    }

    std::uint64_t Hash() const { return hash_; }

private:
    // Stands for a null link. It must differ from real ids, and 0 is one of those: tract ids start
    // there.
    static constexpr int kNone = -1;

    // Every value ends up here. The multiplication makes the result depend on the order of the
    // numbers as well as on the numbers, and the shift carries the well-mixed upper half down into
    // the lower one.
    void Number(std::int64_t number) {
        hash_ = (hash_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        hash_ ^= hash_ >> 32;
        if (dump_) *dump_ += fmt::format("{} {}\n", path_, number);
    }

    // The first branch that fits wins, so their order matters. Whatever points to something with a
    // permaId or id is reduced to that number. This keeps the walk from running in circles through
    // things, tracts and players that refer to each other, and leaves out addresses, which differ
    // from run to run.
    template <typename Value>
    void Walk(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
            Number(static_cast<std::int64_t>(value));
        } else if constexpr (requires { value->permaId; }) {
            Number(value ? value->permaId : kNone);
        } else if constexpr (requires { value->id; }) {
            Number(value ? value->id : kNone);
        } else if constexpr (requires { value.has_value(); }) {
            // The flag keeps an empty optional apart from one that holds 0: the first gives a
            // single 0, the second a 1 and then a 0. The value itself is written under the
            // optional's own path.
            Field("isSet", value.has_value());
            if (value) Walk(*value);
        } else if constexpr (requires { value.size(); }) {
            Field("size", value.size());
            // An entry's index becomes its name, as in "tracts[2].connectedTracts.0". It is turned
            // into text only for a dump, because Field ignores the name otherwise.
            for (std::size_t i = 0; i < value.size(); ++i) Field(dump_ ? std::to_string(i) : "", value[i]);
        } else {
            WalkRecord(value);
        }
    }

// Takes the dump's name from the member itself, so the two cannot drift apart. Inside the class it
// calls the walker's own Field, and the functions below write `walker.` before it. A dotted member
// such as timers.quick also works and keeps its dot in the path.
#define FIELD(record, member) Field(#member, (record).member)

    void WalkRecord(V2Int point) {
        FIELD(point, x);
        FIELD(point, y);
    }

    void WalkRecord(const Waypoint& waypoint) {
        FIELD(waypoint, pos);
        FIELD(waypoint, node);
    }

    // A wall point is named by its tract and its place there: tract 5 with area 2 gives 5 * 4 + 2
    // = 22. The numbers stay distinct as long as the area lies between 0 and 3.
    void WalkRecord(const WallPoint* point) {
        Number(point ? point->tract->id * 4 + point->tractAreaToSplit : kNone);
    }
    // Reached for a tract's own wall points, where the index already tells which one it is. What
    // can change is the thing that stands on it.
    void WalkRecord(const WallPoint& point) {
        FIELD(point, thing);
    }
    // A link to a corpse is reduced to the corpse's position. The pointer is followed without a
    // check, so a list of corpses must hold no null.
    void WalkRecord(const DeadThing* corpse) {
        Walk(corpse->currentPos);
    }

    void WalkRecord(const DamageOverTime& effect) {
        FIELD(effect, duration);
        FIELD(effect, dps);
        FIELD(effect, lastThingThatApplied);
    }

    void WalkRecord(const Traits& traits) {
        FIELD(traits, hpMaxFactor);
        FIELD(traits, xpMaxFactor);
        FIELD(traits, damageFactor);
        FIELD(traits, regenFactor);
        FIELD(traits, profitFactor);
        FIELD(traits, fireDamageFactor);
        FIELD(traits, freezeFactorFactor);
        FIELD(traits, poisonDamageFactor);
        FIELD(traits, terrainPenaltyFactor);
    }

    void WalkRecord(const TractPlayerList& view) {
        FIELD(view, fightableThings);
        FIELD(view, hostileThings);
        FIELD(view, ourThings);
    }

    void WalkRecord(const Prop& prop) {
        FIELD(prop, propType);
        FIELD(prop, spriteIndex);
        FIELD(prop, currentPos);
    }

    // A request that still waits is part of the match's state: two matches can have the same
    // things now and differ as soon as the requests are carried out.
    void WalkRecord(const CreateThingRequest& request) {
        FIELD(request, pos);
        FIELD(request, thingType);
        FIELD(request, tract);
        FIELD(request, player);
        FIELD(request, wallPoint);
        FIELD(request, ignoreFreePlaceFinding);
        FIELD(request, wasBought);
        FIELD(request, addToThisThingsNoTargetSpawnedThings);
        FIELD(request, preLevelUpPermaId);
        FIELD(request, makeBoss);
        FIELD(request, usedUpResources);
        FIELD(request, gainExtraLives);
        FIELD(request, gainXp);
        FIELD(request, traits);
        FIELD(request, resourceThingType);
        FIELD(request, resourceAmount);
        FIELD(request, cameFromLevelUp);
        FIELD(request, moveTargetPos);
        FIELD(request, isAttackMoving);
    }

    // What it will draw next tells where it stands.
    void WalkRecord(RandomMT generator) {
        // The generator came in by value, so these draws leave the match's own where it was.
        for (int draw = 0; draw < 4; ++draw) Number(generator.RandomInt());
    }

    // Null when only the hash is wanted. The string belongs to the caller and must outlive the
    // walk.
    std::string* dump_;
    std::string path_;
    std::uint64_t hash_ = 0;
};

// Runs once for each entry of allThings. The player, the tract and other things are links and come
// out as ids, so a change inside a target shows up under that target and not under everything that
// aims at it.
void WalkThing(Walker& walker, const Thing& thing) {
    walker.FIELD(thing, permaId);
    walker.FIELD(thing, thingType);
    walker.FIELD(thing, player);
    walker.FIELD(thing, tract);
    walker.FIELD(thing, currentPos);
    walker.FIELD(thing, currentTractArea);
    walker.FIELD(thing, hasBeenDestroyed);
    walker.FIELD(thing, isMirrored);
    walker.FIELD(thing, wallPoint);
    walker.FIELD(thing, gateIsOpen);
    walker.FIELD(thing, hp);
    walker.FIELD(thing, hpMax);
    walker.FIELD(thing, damage);
    walker.FIELD(thing, armor);
    walker.FIELD(thing, damageTakeFactor);
    walker.FIELD(thing, extraLives);
    walker.FIELD(thing, isBoss);
    walker.FIELD(thing, xp);
    walker.FIELD(thing, xpMax);
    walker.FIELD(thing, xpRewardPool);
    walker.FIELD(thing, extraLevelsGained);
    walker.FIELD(thing, cameFromLevelUp);
    walker.FIELD(thing, preLevelUpThingPid);
    walker.FIELD(thing, movementList);
    walker.FIELD(thing, hspeed);
    walker.FIELD(thing, vspeed);
    walker.FIELD(thing, realSpeed);
    walker.FIELD(thing, speedingUpMultiplier);
    walker.FIELD(thing, certainPos);
    walker.FIELD(thing, attackMoveDestination);
    walker.FIELD(thing, moveAgainToTargetTimer);
    walker.FIELD(thing, checkForFreePlaceTimer);
    walker.FIELD(thing, haveBeenStandingTime);
    walker.FIELD(thing, beingKnockedBack);
    walker.FIELD(thing, delayBeforeKnockback);
    walker.FIELD(thing, knockBackTargetPos);
    walker.FIELD(thing, targetThing);
    walker.FIELD(thing, seekTargetsInConnectedTract);
    walker.FIELD(thing, ignoreTargetSeekingUntilStop);
    walker.FIELD(thing, isAttacking);
    walker.FIELD(thing, seekTargetTimer);
    walker.FIELD(thing, coolDown);
    walker.FIELD(thing, nonFightActivityCoolDown);
    walker.FIELD(thing, coolDownMultiplier);
    walker.FIELD(thing, preferredResource);
    walker.FIELD(thing, preferredTargetThing);
    walker.FIELD(thing, carringResourceType);
    walker.FIELD(thing, carringResourceThingType);
    walker.FIELD(thing, carringResourceAmount);
    walker.FIELD(thing, resourceAmountTotal);
    walker.FIELD(thing, idleTime);
    walker.FIELD(thing, passiveIncomeCoolDown);
    walker.FIELD(thing, noTargetSpawnedThings);
    walker.FIELD(thing, transportingThing);
    walker.FIELD(thing, transportedBy);
    walker.FIELD(thing, poison);
    walker.FIELD(thing, burn);
    walker.FIELD(thing, playerThatAppliedBurnOrPoison);
    walker.FIELD(thing, freezeDuration);
    walker.FIELD(thing, freezeFactor);
    walker.FIELD(thing, stunDuration);
    walker.FIELD(thing, sleepingUntil);
    walker.FIELD(thing, sleepingInitially);
    walker.FIELD(thing, regenCoolDown);
    walker.FIELD(thing, unSpawnDelay);
    walker.FIELD(thing, traits);
    walker.FIELD(thing, timers.lateInit);
    walker.FIELD(thing, timers.quick);
    walker.FIELD(thing, timers.oneSec);
    walker.FIELD(thing, timers.slow);
    walker.FIELD(thing, timers.noTargetWork);
    walker.FIELD(thing, timers.rallyToMe);
}

// The tract's things are listed by id and its corpses by position, while their own fields are
// walked from the match's lists. The order within a list counts: the same things in another
// sequence give another digest.
void WalkTract(Walker& walker, const Tract& tract) {
    walker.FIELD(tract, id);
    walker.FIELD(tract, currentPos);
    walker.FIELD(tract, terrainType);
    walker.FIELD(tract, difficulty);
    walker.FIELD(tract, richness);
    walker.FIELD(tract, wallPoints);
    walker.FIELD(tract, connectedTracts);
    walker.FIELD(tract, connectedTractDirections);
    walker.FIELD(tract, reservations);
    walker.FIELD(tract, things);
    walker.FIELD(tract, deadThings);
    walker.FIELD(tract, props);
    walker.FIELD(tract, owner);
    walker.FIELD(tract, ownerCombinedAIValue);
    walker.FIELD(tract, ownerCombinedAIValueWithoutCapturables);
    walker.FIELD(tract, isVisible);
    walker.FIELD(tract, hasEverBeenDiscovered);
    walker.FIELD(tract, contentIsCreated);
    walker.FIELD(tract, reUnDiscoverTimer);
    walker.FIELD(tract, shortTimer);
    walker.FIELD(tract, totalHarvestEffort);
    walker.FIELD(tract, unsharedAiValueBudget);
    walker.FIELD(tract, aiValueBudgetSharingRoundsDone);
    walker.FIELD(tract, tractPlayerLists);
    walker.FIELD(tract, realRegenFactors);
    walker.FIELD(tract, realCoolDownReductions);
    walker.FIELD(tract, hasBeenOwnedByPlayers);
    walker.FIELD(tract, aiLastBattleEndedMoments);
    walker.FIELD(tract, maxThingsToSpawn);
    walker.FIELD(tract, thingsToSpawnCooldowns);
}

// Ownership is recorded from both sides, here as lists of tracts and things and there as their
// owner or player, so a match in which the two disagree does not pass for one in which they agree.
void WalkPlayer(Walker& walker, const Player& player) {
    walker.FIELD(player, id);
    walker.FIELD(player, race);
    walker.FIELD(player, strategyId);
    walker.FIELD(player, netPlayerNetid);
    walker.FIELD(player, isHumanPlayer);
    walker.FIELD(player, isVisible);
    walker.FIELD(player, canDiscover);
    walker.FIELD(player, minSpawnDistanceFromStart);
    walker.FIELD(player, startTract);
    walker.FIELD(player, tracts);
    walker.FIELD(player, things);
    walker.FIELD(player, netSelectedThings);
    walker.FIELD(player, resources);
    walker.FIELD(player, resourcesHarvestedEver);
    walker.FIELD(player, thingsOfType);
    walker.FIELD(player, thingsOfTypeCreatedEver);
    walker.FIELD(player, thingsOfTypeFraggedEver);
    walker.FIELD(player, thingTypeHasBeenBuilt);
    walker.FIELD(player, thingTypeIsLocked);
    walker.FIELD(player, techTypeIsLocked);
    walker.FIELD(player, techTypeIsResearched);
    walker.FIELD(player, levelsGainedEver);
}

// No id is walked for an arrow, so its index in the match's list is what tells it apart in a dump.
void WalkArrow(Walker& walker, const Arrow& arrow) {
    walker.FIELD(arrow, thingType);
    walker.FIELD(arrow, player);
    walker.FIELD(arrow, tract);
    walker.FIELD(arrow, shootingThing);
    walker.FIELD(arrow, targetThing);
    walker.FIELD(arrow, thrownThing);
    walker.FIELD(arrow, damage);
    walker.FIELD(arrow, startPos);
    walker.FIELD(arrow, currentPos);
    walker.FIELD(arrow, targetPos);
    walker.FIELD(arrow, knockingPos);
    walker.FIELD(arrow, hspeed);
    walker.FIELD(arrow, vspeed);
    walker.FIELD(arrow, minDistEverToTarget);
    walker.FIELD(arrow, hasBeenRemoved);
}

void WalkDeadThing(Walker& walker, const DeadThing& corpse) {
    walker.FIELD(corpse, currentPos);
    walker.FIELD(corpse, tract);
    walker.FIELD(corpse, thingType);
    walker.FIELD(corpse, killingThingType);
    walker.FIELD(corpse, killingPlayer);
    walker.FIELD(corpse, age);
    walker.FIELD(corpse, hasBeenDestroyed);
}

// A corridor comes down to the ids of its two tracts, in their stored order, so swapped ends count
// as a difference.
void WalkConnection(Walker& walker, const Connection& corridor) {
    walker.FIELD(corridor, tract1);
    walker.FIELD(corridor, tract2);
}

// The order decides what FirstDifference reports. The generator stands near the top, so two
// matches whose dice have parted are told apart at "rnd", even if their things differ as well.
void WalkMatch(Walker& walker, const General& general) {
    walker.FIELD(general, seed);
    walker.FIELD(general, rnd);
    walker.FIELD(general, difficulty);
    walker.FIELD(general, activeAIStrength);
    walker.FIELD(general, activeAIDifficultyIndex);
    walker.FIELD(general, gameMode);
    // The chosen hunt counts only when there is a boss tract. Without one, two matches that differ
    // in nothing else give the same digest.
    if (general.bossTract) walker.FIELD(general, selectedMonsterHuntType);
    walker.FIELD(general, timeBeforeTractUnDiscoversItself);
    walker.FIELD(general, mapSize);
    walker.FIELD(general, activePlayersNr);
    walker.FIELD(general, victoryCondition);
    walker.FIELD(general, gameStepId);
    walker.FIELD(general, currentLockStepId);
    walker.FIELD(general, levelDuration);
    walker.FIELD(general, slowTimer);
    walker.FIELD(general, splitters.lastOddOrEven);
    walker.FIELD(general, splitters.unEvenZeros);
    walker.FIELD(general, splitters.unEvenOnes);
    walker.FIELD(general, lastAssignedThingPermaId);
    walker.FIELD(general, bossTract);
    walker.FIELD(general, startPositions);
    walker.FIELD(general, createThingRequests);
    walker.FIELD(general, ai.sentAttacks);
    walker.FIELD(general, ai.maxAttacks);
    walker.FIELD(general, ai.removeOneSentAttackTimer);
    walker.FIELD(general, ai.aiUpdateTimers);
    walker.FIELD(general, ai.aiAttackTimers);
    walker.FIELD(general, ai.aiSlowActionTimers);
    walker.FIELD(general, ai.aiAttackTimerMaxs);
    walker.FIELD(general, ai.aiSlowActionTimerMaxs);
    walker.FIELD(general, ai.targetTracts);
    walker.FIELD(general, ai.mainGatherTracts);
    walker.FIELD(general, ai.mainSafeTracts);
    walker.FIELD(general, upgradeThings);
    // Each peer counts down to its own victory.
    if (!general.isNetworkGame) {
        walker.FIELD(general, certainVictoryDelay);
        walker.FIELD(general, levelIsFinished);
        walker.FIELD(general, levelFinishResult);
    }

    // From here on each entry is walked in full. The quoted names are the ones that a dump shows,
    // such as "corpses[0].age".
    walker.Owned("things", general.allThings, WalkThing);
    walker.Owned("arrows", general.arrows, WalkArrow);
    walker.Owned("corpses", general.deadThings, WalkDeadThing);
    walker.Owned("players", general.players, WalkPlayer);
    walker.Owned("tracts", general.tracts, WalkTract);
    walker.Owned("corridors", general.connections, WalkConnection);
}

#undef FIELD

}  // namespace

// Builds no text at all, which makes it much cheaper than MatchDump and fit for frequent use.
std::uint64_t MatchDigest(const General& general) {
    Walker walker;
    WalkMatch(walker, general);
    return walker.Hash();
}

std::string MatchDump(const General& general) {
    std::string dump;
    Walker walker(&dump);
    WalkMatch(walker, general);
    return dump;
}

std::string FirstDifference(const std::string& dump, const std::string& otherDump) {
    std::istringstream lines(dump);
    std::istringstream otherLines(otherDump);
    // Runs until both texts are used up. Past its end a text yields empty lines, so a longer dump
    // is reported by its first extra line: "a 1", "b 2" against "a 1" alone gives "b 2" against
    // "". For equal texts the last round compares two empty lines and the loop ends.
    while (lines || otherLines) {
        std::string line;
        std::string otherLine;
        std::getline(lines, line);
        std::getline(otherLines, otherLine);
        if (line != otherLine) return fmt::format("\"{}\" against \"{}\"", line, otherLine);
    }
    return {};
}

std::string FirstDifference(const General& match, const General& otherMatch) {
    // The hashes are compared first, so the two long texts are written only when there is a
    // difference to find.
    return MatchDigest(match) == MatchDigest(otherMatch) ? ""
                                                         : FirstDifference(MatchDump(match), MatchDump(otherMatch));
}

}  // namespace tl
