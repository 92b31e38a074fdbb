#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ai/build_list.h"

namespace tl {

class General;
class Player;
class Thing;
class Tract;

// Plays every slot that no person controls. It acts on the match directly rather than through orders: each
// choice follows list order or the match's generator, so every peer and every replay decides alike.
class AI {
public:
    static constexpr int kUpdateTimerMax = 1000;
    static constexpr int kNever = -1;

    explicit AI(General& general) : general_(general) {}

    void CleanLastGameAI();
    // For a loaded match the three saved timer lists must be back in place first.
    void StartAIs(bool isLoadingASaveGame);
    void CustomUpdate();

    void SendTractToAttackTract(Tract& from, Tract& goToTract, Player& player, bool skipUnitsSmartly);
    // The tract that a faction means to attack next, as of its last think.
    Tract* FindTargetableTract(const Player& player) const;
    bool TractIsSafe(const Player& player, const Tract& tract, int minTimeSinceLastKnowBattle) const;
    bool ThingIsReasonableToRetreat(const Thing& thing) const;
    const ThingType* ChooseBuildableAgressiveThingType(const Player& player);

    // Raids under way, counted over all the neutral sides together.
    int sentAttacks = 0;
    int maxAttacks = 0;
    std::optional<int> removeOneSentAttackTimer;

    // One entry a player slot. Only the first three lists are saved.
    std::vector<int> aiUpdateTimers;
    std::vector<int> aiAttackTimers;
    std::vector<int> aiSlowActionTimers;
    std::vector<int> aiAttackTimerMaxs;
    std::vector<int> aiSlowActionTimerMaxs;
    std::vector<std::vector<Tract*>> targetTracts;  // best first
    std::vector<Tract*> mainGatherTracts;
    std::vector<Tract*> mainSafeTracts;
    std::vector<BuildList> buildLists;

private:
    void Awake(Player& player);
    void BasicPassiveAwake(const Player& player);
    void BasicAgressiveAwake(const Player& player);
    void BasicStandardAwake(const Player& player);
    void FairExpandingAwake(const Player& player);
    bool TakeSlowAction(const Player& player);

    // Raids
    void ForgetOldRaids();
    void BasicAgressiveUpdate(Player& player);
    void SweepForRaids(Player& player);
    Tract* RaidTarget(const Player& player, Tract& from);

    // A faction's plans
    void FairExpandingUpdate(Player& player);
    void RefreshTargetableTracts(const Player& player);
    Tract* SelectMainGatherTract(const Player& player);
    void SelectMainSafeTract(const Player& player);
    bool TractIsCalm(const Player& player, const Tract& tract) const;

    // A faction's economy
    void BuildHealerInSafeTractIfNeeded(Player& player);
    void DevelopTracts(Player& player);
    void Grow(Player& player, Tract& gatherTract);

    // A faction's marches
    void MoveWorkersToAnotherTractIfNeeded(Player& player, Tract& tract);
    void Retreat(Player& player, Tract& tract);
    void RetreatWorkersFromDangerousTract(Player& player, Tract& tract);
    void RetreatReasonableThingToClosestOurTract(Player& player, Tract& tract);
    void RetreatReasonableThingsToSafeTract(Player& player, Tract& tract);
    void GatherAndAttack(Player& player, Tract& gatherTract);
    bool UsableForAttacking(const Thing& thing) const;
    int ThingListAttackCaseStrength(const Player& player, std::span<Thing* const> things) const;

    General& general_;
    bool startDone_ = false;
};

}  // namespace tl
