/*
 * Advances a tract by one simulation step and reacts to changes of owner and visibility. While the
 * game runs, CustomUpdate lowers the respawn timer and the hiding countdown by dTime, then hands
 * out a round of leftover budget. A change of owner enters through RefreshOwnerAndTheAIValue,
 * which stores the owner first because the strength sums, the capture and the announcement read
 * that field. New things are requested through general_ at the tract's centre, except walls, which
 * have their own routine.
 */
#include <algorithm>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "things/create_thing_request.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kShortTimerDuration = 2000;
constexpr int kXpSharingRounds = 7;

// Spare lives make a thing count for more, except those that came with its levels.
int StrengthOf(const Thing& thing) {
    const int spareLives = std::max(0, thing.extraLives - thing.thingType->extraLivesFromPreviousLevels);
    // Integer division drops the fraction: one spare life gives 800 / 1000 = 0 and changes
    // nothing, two give 1 and double aiValue, five give 4 and count fivefold.
    return thing.thingType->aiValue * (spareLives * 800 / 1000 + 1);
}

}  // namespace

void Tract::CustomUpdate() {
    if (general_.isPaused) return;
    shortTimer -= general_.dTime;
    if (shortTimer <= 0) {
        // The overshoot is dropped instead of carried over, so a long step still causes a single
        // event.
        shortTimer = kShortTimerDuration;
        ShortTimerEvent();
    }
    CountDownToHiding();
    SpendLeftoverBudget();
}

bool Tract::Regrows(const ThingType& type) const {
    return maxThingsToSpawn[type.id] > 0 && type.reSpawnDelay.has_value();
}

void Tract::ShortTimerEvent() {
    for (const ThingType& type : general_.content.thingTypes) {
        // A type at its cap is skipped before its cooldown is touched, so the wait stands still
        // until the count falls again.
        if (!Regrows(type) || ThingsOfTypeCount(type) >= maxThingsToSpawn[type.id]) continue;
        int& coolDown = thingsToSpawnCooldowns[type.id];
        // Cooldowns move in steps of 2000: a delay of 5000 falls to 3000, 1000 and then -1000, so
        // the request goes out at the third event.
        coolDown -= kShortTimerDuration;
        if (coolDown > 0) continue;
        coolDown = *type.reSpawnDelay;
        RequestAtCentre(type, *general_.players[slot::Monsters]);
    }
}

void Tract::RequestAtCentre(const ThingType& type, Player& player) {
    general_.CreateCreateThingRequest({.pos = currentPos, .thingType = &type, .tract = this, .player = &player});
}

void Tract::CountDownToHiding() {
    if (reUnDiscoverTimer == kNotCounting) return;
    reUnDiscoverTimer -= general_.dTime;
    if (reUnDiscoverTimer > 0) return;

    const bool isWatched = ContainsPlayerThingsThatAreVisible() ||
                           std::ranges::any_of(connectedTracts, &Tract::ContainsPlayerThingsThatAreVisible);
    // A visible player thing here or in a directly connected tract starts the full wait again;
    // otherwise the countdown stops and the tract is hidden.
    reUnDiscoverTimer = isWatched ? general_.timeBeforeTractUnDiscoversItself : kNotCounting;
    if (!isWatched) UnDiscover();
}

// A thing that levels up is only replaced at the end of the step, so the budget goes out one round a step.
void Tract::SpendLeftoverBudget() {
    if (unsharedAiValueBudget <= 0) return;
    if (aiValueBudgetSharingRoundsDone < kXpSharingRounds) {
        ShareXpToTractContent(*owner, unsharedAiValueBudget);
    } else {
        ShareExtraLivesToTractContent(*owner, unsharedAiValueBudget / 2);
        // Zero ends the sharing, since the first test of this method then returns; the half not
        // given as lives lapses.
        unsharedAiValueBudget = 0;
    }
}

void Tract::RefreshAIValue() {
    ownerCombinedAIValue = 0;
    ownerCombinedAIValueWithoutCapturables = 0;
    for (const Thing* thing : things) {
        if (thing->player != owner) continue;
        const int strength = StrengthOf(*thing);
        ownerCombinedAIValue += strength;
        if (!thing->thingType->ownerIsTractOwner) ownerCombinedAIValueWithoutCapturables += strength;
    }
}

void Tract::RefreshOwnerAndTheAIValue(Player& newOwner) {
    // Must be worked out before owner is overwritten, or a capture would go unnoticed.
    const bool changesHands = owner != &newOwner;
    owner = &newOwner;
    RefreshAIValue();
    if (!changesHands) return;

    hasBeenOwnedByPlayers[newOwner.id] = true;
    if (newOwner.canDiscover) CheckToCreateAutoSpawnThing(newOwner);
    CaptureThings();
    if (owner == general_.locallyControlledPlayer && general_.levelDuration >= kOpeningDuration) AnnounceCapture();
}

void Tract::CaptureThings() {
    for (Thing* prize : things) {
        if (!prize->thingType->ownerIsTractOwner) continue;
        HandOver(*prize, *owner);
        // The prize now belongs to the same player as these attackers, who would otherwise keep it
        // as their target.
        for (Thing* thing : things) {
            if (thing->player == owner && thing->thingType->canAttack && thing->targetThing == prize) {
                thing->ResetTargetThing();
            }
        }
    }
}

void Tract::AnnounceCapture() {
    general_.listener.OnTractCaptured(*this);
    const auto herald = std::ranges::find_if(
        things, [this](const Thing* thing) { return thing->player == owner && !thing->thingType->isBuilding; });
    if (herald != things.end()) general_.listener.OnThingSpoke(**herald, Remark::ClaimTract);
}

void Tract::CheckToCreateAutoSpawnThing(Player& receivingPlayer) {
    if (general_.loadingIsInProgress) return;
    for (const ThingPack& pack : receivingPlayer.race->newTractThings) GiveNewTractPack(pack, receivingPlayer);
}

void Tract::GiveNewTractPack(const ThingPack& pack, Player& receivingPlayer) {
    const ThingType& type = *pack.thingType;
    // Dummies and harvestables go to the monsters' player, whoever took the tract.
    Player& player = type.isDummy || type.isHarvestable ? *general_.players[slot::Monsters] : receivingPlayer;
    if (type.id == kind::Storehouse) {
        // A person builds the first one by hand.
        if (player.thingTypeHasBeenBuilt[type.id] || !player.isHumanPlayer) RequestAtCentre(type, player);
    } else if (type.isWall) {
        CreateWallsAndReplaceLowerValueWalls(player, type);
    } else if (terrainType->isWater || type.groundWalkingType != Walking::Avoids) {
        const int count = general_.rnd.Range(pack.countMin, pack.countMax);
        for (int i = 0; i < count; ++i) RequestAtCentre(type, player);
    }
}

void Tract::Discover(bool becomesVisible) {
    if (!contentIsCreated) {
        contentIsCreated = true;
        CreateContent();
    }
    if (becomesVisible) {
        if (!isVisible) reUnDiscoverTimer = general_.timeBeforeTractUnDiscoversItself;
        isVisible = true;
        hasEverBeenDiscovered = true;
        general_.listener.OnTractShown(*this);
    }
    // CreateProps appends, so this test keeps a tract that is shown again from getting a second
    // set.
    if (props.size() < 2) CreateProps();
}

void Tract::UnDiscover() {
    isVisible = false;
}

}  // namespace tl
