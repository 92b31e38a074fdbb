/*
 * Ends a thing's life, or spends an extra one. DestroyDetailed marks the victim as dying, wakes
 * allies, triggers altars and applies the kind's death effects; then it either revives the victim
 * or passes it to Die, which pays out theft, loot and drops and takes it off the lists. The
 * killing thing and the fragging player are separate and either may be missing, so each reward
 * checks the one it needs. A destroyed thing is only queued for removal, since others may still
 * read it in this step.
 */
#include "things/thing.h"

#include <algorithm>
#include <cstdint>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "core/player.h"
#include "things/create_thing_request.h"
#include "things/object_factory.h"
#include "things/unlist.h"
#include "world/tract.h"

namespace tl {

namespace {

constexpr int kGreatestAltarGift = 20;

void HealKillersSide(General& general, const Thing& victim, const Thing& killer) {
    // The healing reaches the killer's side in the victim's tract, wherever the killer itself
    // stands.
    for (Thing* ally : victim.tract->PlayerThingsInTract(*killer.player)) {
        if (ally->hp < ally->hpMax) ally->GainHealth(victim.thingType->effectOnFraggerParameter1, false);
    }
    general.listener.OnHealingCast(victim);
}

// A dummy explodes on the side of whoever set it off.
void Explode(General& general, Thing& victim, Player& fraggingPlayer) {
    const ThingType& type = *victim.thingType;
    // The change of sides must come before the blast, which normally spares the exploding thing's
    // own player. It also means that everything later in this death works with the new owner.
    if (type.isDummy) victim.ChangePlayerTo(fraggingPlayer);
    general.listener.OnThingExploded(victim);
    victim.DealSplashDamage(type.effectOnFraggerParameter1, type.effectOnFraggerParameter2);
}

void SpawnForKiller(General& general, const Thing& victim, const Thing& killer) {
    constexpr int kWinningDraws = 10;
    const ThingType& type = *victim.thingType;
    // Kinds are tried from last to first, and the first winning draw ends the loop, so at most one
    // thing appears.
    for (std::size_t i = type.effectOnFraggerThingTypes.size(); i-- > 0;) {
        // Higher odds make a kind rarer: 40 wins ten draws in forty, while anything up to 10 wins
        // every time.
        if (general.rnd.Range(0, type.effectOnFraggerOddsForNotThis[i]) >= kWinningDraws) continue;
        CreateThingRequest request = victim.RequestInPlace(*type.effectOnFraggerThingTypes[i], *killer.player);
        request.selectedWith = killer.handle;
        if (victim.tract->isVisible) request.remark = Remark::OwnName;
        general.CreateCreateThingRequest(request);
        return;
    }
}

// These happen at every death, even at one that an extra life undoes.
void ApplyDeathEffects(General& general, Thing& victim, const Death& death) {
    Thing* const killer = death.killingThing;
    if (killer) killer->GetExtraLives(victim.thingType->givesExtraLivesToFragger, victim.currentPos);
    // An explosion needs only a fragging player, so it also happens when the thing that dealt the
    // damage is gone. Healing and spawning need the killer itself.
    switch (victim.thingType->effectOnFragger) {
        case DeathEffect::None: break;
        case DeathEffect::HealKillersSide:
            if (killer) HealKillersSide(general, victim, *killer);
            break;
        case DeathEffect::Explode:
            if (death.fraggingPlayer) Explode(general, victim, *death.fraggingPlayer);
            break;
        case DeathEffect::SpawnForKiller:
            if (killer) SpawnForKiller(general, victim, *killer);
            break;
    }
}

void StealFrom(General& general, const Thing& victim, const Thing& thief) {
    constexpr int kGreatestTheft = 100'000;
    const int stealFactor = thief.thingType->stealFactor;
    if (stealFactor == 0) return;
    // A value of 50000 and a steal factor of 20 yield 1000. The lower bound gives a thief
    // something even from a worthless victim.
    const int amount = std::clamp(victim.thingType->aiValue * stealFactor / 1000, 1, kGreatestTheft);
    const int resourceId = general.rnd.Range(0, kResourceCount);
    thief.player->GainResource(resourceId, amount);
    general.listener.OnResourceGained(victim, *thief.player, resourceId, amount, Income::Theft);
}

void Fall(General& general, const Thing& victim, const Thing* killer) {
    const ThingType& type = *victim.thingType;
    // Things that cannot be attacked leave no corpse and are not reported as fallen.
    if (!type.canBeAttacked) return;
    if (type.canCreateDeadThing) general.factory.CreateDeadThing(victim.currentPos, *victim.tract, type, killer);
    general.listener.OnThingFell(victim);
}

const ThingType& DrawMysteryKind(General& general) {
    constexpr int kAlwaysAccepted = 1000;
    ThingType::List kinds;
    for (const ThingType& type : general.content.thingTypes) kinds.push_back(&type);
    general.ListThingTypeShuffledDeterministic(kinds);
    for (const ThingType* type : kinds) {
        // A rarity up to 1000 is accepted whenever its turn comes, while 4000 passes about one
        // time in four. Kinds without a rarity are skipped, and a tree is the fallback if every
        // draw fails.
        if (type->mysteryBoxRarity && general.rnd.Range(0, *type->mysteryBoxRarity) <= kAlwaysAccepted) return *type;
    }
    return general.content.thingTypes[kind::Tree];
}

void OpenAsMysteryBox(General& general, const Thing& box, Player& opener) {
    const ThingType& type = DrawMysteryKind(general);
    // Dummies and harvestable things go to the monsters' slot instead of the opener.
    Player& owner = type.isDummy || type.isHarvestable ? *general.players[slot::Monsters] : opener;
    // The box is still on the lists at this point, so the surprise skips the search for a free
    // spot and takes the box's exact place.
    const Thing& surprise =
        general.factory.CreateThing(box.currentPos, type, *box.tract, owner, {.ignoreFreePlaceFinding = true});
    general.listener.OnMysteryBoxOpened(box);
    general.listener.OnThingSpoke(surprise, Remark::OwnName);
}

// Loot and offerings are not income: no bonus applies to them and the statistics leave them out.
void Bestow(General& general, const Thing& at, Player& player, int resourceId, int amount, Income source) {
    CountMore(player.resources[resourceId], amount, kMostInStock);
    general.listener.OnResourceGained(at, player, resourceId, amount, source);
}

// The victim's own side gets a quarter of what its killer does.
void PayLoot(General& general, const Thing& victim, Player& looter) {
    const ThingType& type = *victim.thingType;
    for (int resourceId = 0; resourceId < kResourceCount; ++resourceId) {
        // A chance of 4 means one death in four, and each resource is drawn for separately.
        if (type.loots[resourceId] == 0 || general.rnd.Range(0, type.lootChances[resourceId]) != 0) continue;
        const int loot = type.loots[resourceId] * looter.race->killLootFactor / 1000;
        Bestow(general, victim, looter, resourceId, loot, Income::Loot);
        // The quarter is taken from the amount after the looter's race factor: a loot of 100 at
        // factor 1500 pays the looter 150 and the victim's side 37.
        Bestow(general, victim, *victim.player, resourceId, loot / 4, Income::Loot);
    }
}

void RewardFragger(General& general, const Thing& victim, Player& fraggingPlayer) {
    CountOneMore(fraggingPlayer.thingsOfTypeFraggedEver[victim.thingType->id], kMostOfAKind);
    if (victim.thingType->isMysteryBox) OpenAsMysteryBox(general, victim, fraggingPlayer);
    PayLoot(general, victim, fraggingPlayer);
}

void LeaveDrops(General& general, const Thing& victim) {
    const ThingType& type = *victim.thingType;
    if (!type.dropsThingType) return;
    CreateThingRequest request = victim.RequestInPlace(*type.dropsThingType, *victim.player);
    // The victim has already given up its wall point but still remembers it, so a wall among the
    // drops can take the same place.
    request.wallPoint = victim.wallPoint;
    for (int i = 0; i < type.dropsThingAmount; ++i) general.CreateCreateThingRequest(request);
}

void LeaveEveryList(General& general, Thing& thing) {
    // Cleared only if the wall point still refers to this thing; another wall may have taken it
    // over.
    if (thing.wallPoint && thing.wallPoint->thing == &thing) thing.wallPoint->thing = {};
    thing.tract->RemoveThing(thing);
    Unlist(general.allThings, thing);
    std::erase(thing.player->netSelectedThings, &thing);
    Unlist(thing.player->things, thing);
    // This count also decides what newly made gatherers prefer, so it must fall with every
    // removal.
    --thing.player->thingsOfType[thing.thingType->id];
}

// Looks in the killer's tract first, then the boss's, then its neighbours'; the result is null if
// the hunter has nothing near.
const Tract* CheeringTract(const Thing& boss, const Thing* killer, const Player& hunter) {
    if (killer) return killer->tract;
    if (boss.tract->HasPlayersThings(hunter)) return boss.tract;
    for (const Tract* neighbour : boss.tract->connectedTracts) {
        if (neighbour->HasPlayersThings(hunter)) return neighbour;
    }
    return nullptr;
}

void WinTheHunt(General& general, const Thing& boss, const Thing* killer) {
    constexpr std::size_t kMostCheers = 3;
    general.DeclareVictoryWithDelay();
    // The cheers come from the local player's things, whoever struck the last blow, so the crowd
    // may be empty.
    const Player& hunter = *general.locallyControlledPlayer;
    if (const Tract* tract = CheeringTract(boss, killer, hunter)) {
        const std::vector<Thing*>& crowd = tract->tractPlayerLists[hunter.id].ourThings;
        for (std::size_t i = 0; i < std::min(kMostCheers, crowd.size()); ++i) {
            general.listener.OnThingSpoke(*crowd[i], Remark::BossDefeated);
        }
    }
    general.listener.OnBossDefeated(boss);
}

// The order matters: theft, corpse and loot are settled while the victim is still listed, and
// drops follow once its wall point is free.
void Die(General& general, Thing& victim, const Death& death) {
    victim.UnLoadTransportingThing();
    if (death.killingThing) StealFrom(general, victim, *death.killingThing);
    if (death.createDeadThing) Fall(general, victim, death.killingThing);
    if (death.fraggingPlayer) RewardFragger(general, victim, *death.fraggingPlayer);
    LeaveEveryList(general, victim);
    if (death.fraggingPlayer) LeaveDrops(general, victim);

    // Set before the listeners are told, so that code reached from there already sees the thing as
    // gone.
    victim.hasBeenDestroyed = true;
    general.destroyThings.push_back(victim.handle);
    general.listener.OnThingDestroyed(victim);
    const bool wasHunted = victim.isBoss && general.victoryCondition == VictoryCondition::KillBoss;
    if (wasHunted) WinTheHunt(general, victim, death.killingThing);
}

int AltarGift(std::int64_t worth) {
    // The extra one makes even a worthless sacrifice give 1, and a worth of 19 or more gives the
    // full 20.
    return static_cast<int>(std::min<std::int64_t>(worth + 1, kGreatestAltarGift));
}

void ShareOutXp(General& general, const Thing& altar, const Thing& sacrifice, std::int64_t multiplier) {
    // A copy, because gaining experience can level a learner up, which destroys it and changes the
    // tract's own list during the loop.
    std::vector<Thing*> learners = altar.tract->things;
    std::erase_if(learners,
                  [&](const Thing* thing) { return thing == &sacrifice || !thing->thingType->nextLevelThingType; });
    // With a multiplier of 1000, a victim with an hpMax of 20000 is worth 100; ten learners then
    // get 100 / 10 + 1 = 11 each. Without learners the divisor is 1.
    const std::int64_t worth = multiplier * sacrifice.hpMax * 5 / 1'000'000;
    const int gift = AltarGift(worth / std::max<std::int64_t>(std::ssize(learners), 1));
    general.listener.OnAltarGaveXp(altar, gift);
    for (Thing* learner : learners) learner->GainXp(gift);
}

}  // namespace

void Thing::DestroyDetailed(Death death) {
    // What is removed while the map is being set up disturbs nobody.
    constexpr int kOpeningMoments = 2000;
    // A death without a corpse is worth a twentieth of a normal one to the altars.
    constexpr int kAltarShareOfQuietEnd = 50;
    if (IsDyingOrDead()) return;
    // Must be set before any effect runs: an explosion may strike back at the victim, and without
    // the mark this death would start again inside itself.
    isDying_ = true;
    // A destroyed killer gets no lives, loot or spawn of its own, but the fragging player is still
    // credited.
    if (death.killingThing && death.killingThing->hasBeenDestroyed) death.killingThing = nullptr;

    if (general_.levelDuration > kOpeningMoments) {
        WakeAlliesInTract();
        tract->TriggerTractAltars(*this, death.createDeadThing ? 1000 : kAltarShareOfQuietEnd);
    }
    ApplyDeathEffects(general_, *this, death);

    // Altars and death effects have already run, so a victim with extra lives sets them off each
    // time it falls.
    if (death.ignoreExtraLives || extraLives <= 0) {
        Die(general_, *this, death);
        return;
    }
    LooseExtraLives(1);
    hp = hpMax;
    // Without this the revived thing would stay immune to damage and could not be destroyed again.
    isDying_ = false;
    general_.listener.OnThingResurrected(*this);
}

// Names no killing thing and leaves no corpse, so there is no theft and the altars get only the
// small share.
void Thing::DestroySimple(Player* fraggingPlayer, bool ignoreExtraLives) {
    DestroyDetailed({.fraggingPlayer = fraggingPlayer, .ignoreExtraLives = ignoreExtraLives});
}

// The listeners hear where the life came from.
void Thing::GetExtraLife(V2Int from) {
    if (hasBeenDestroyed || extraLives >= kMostExtraLives) return;
    ++extraLives;
    general_.listener.OnExtraLifeGained(*this, from);
}

void Thing::GetExtraLives(int count, V2Int from) {
    // Given one at a time, so the listeners hear of each life and the limit is checked for each.
    for (int i = 0; i < count; ++i) GetExtraLife(from);
}

void Thing::LooseExtraLives(int count) {
    extraLives -= count;
}

void Thing::TriggerAltar(const Thing& destroyedThing, int multiplier) {
    constexpr int kDeathsPerGift = 5;
    // Each altar answers about one death in five. Things that are no altars return before the draw
    // and use up no random number.
    if (thingType->altarType == AltarType::None || general_.rnd.Range(0, kDeathsPerGift) != 0) return;
    if (thingType->altarType == AltarType::Experience) {
        ShareOutXp(general_, *this, destroyedThing, multiplier);
    } else {
        // Gold is reckoned from half the multiplier: an hpMax of 20000 at 1000 gives 20000 * 500 /
        // 1000000 + 1 = 11.
        const int gold = AltarGift(std::int64_t{destroyedThing.hpMax} * (multiplier / 2) / 1'000'000);
        Bestow(general_, *this, *player, resource::Gold, gold, Income::Altar);
    }
}

void Thing::MakeBoss() {
    isBoss = true;
    // Besides doubling the maximum, this heals the thing completely. CalcDamage applies the same
    // factor to bosses, so a later recalculation keeps the doubled damage.
    hp = hpMax *= kBossStrength;
    damage *= kBossStrength;
}

}  // namespace tl
