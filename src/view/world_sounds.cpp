/*
 * Turns match events into sounds. The helpers at the top choose a list from the catalogue by
 * material, weapon or death sound, and most handlers pass that list to PlaySoundRandom, which is
 * silent when the thing's tract is not visible. Handlers that need another position or another
 * condition call sound_ directly.
 */
#include "view/world_sounds.h"

#include "content/thing_type.h"
#include "things/arrow.h"
#include "view/manage_sound.h"
#include "view/shown.h"

namespace tl {
namespace {

// A wooden weapon sounds the same on any armor. Metal tells all three armors apart, while any
// other weapon only asks whether the armor is metal, so on wooden armor it gives fleshHitFlesh.
const SoundList& HitSounds(const SoundCatalogue& sounds, Material weapon, Material armor) {
    if (weapon == Material::Wood) return sounds.woodHitFlesh;
    if (weapon != Material::Metal) return armor == Material::Metal ? sounds.fleshHitMetal : sounds.fleshHitFlesh;
    if (armor == Material::Metal) return sounds.metalHitMetal;
    return armor == Material::Wood ? sounds.metalHitWood : sounds.metalHitFlesh;
}

const SoundList& LaunchSounds(const SoundCatalogue& sounds, RangedWeapon weapon) {
    switch (weapon) {
        case RangedWeapon::Magic: return sounds.magicLaunch;
        case RangedWeapon::Necromancer: return sounds.magicLaunchNecro;
        case RangedWeapon::Wizard: return sounds.magicLaunchWizard;
        case RangedWeapon::Dragon: return sounds.magicLaunchDragon;
        case RangedWeapon::FrenzyMage: return sounds.magicLaunchFrenzyMage;
        case RangedWeapon::Frog: return sounds.magicLaunchFrog;
        case RangedWeapon::Healer: return sounds.magicLaunchHealer;
        case RangedWeapon::Druid: return sounds.magicLaunchDruid;
        // The bow leaves the switch for the arrow sounds below. Without a default case, a compiler
        // can warn when a new weapon is not handled.
        case RangedWeapon::Bow: break;
    }
    return sounds.arrowFlySounds;
}

const SoundList* DeathCries(const SoundCatalogue& sounds, DeathSound set) {
    switch (set) {
        case DeathSound::Human: return &sounds.deathHuman;
        case DeathSound::Monster: return &sounds.deathGenericMonster;
        case DeathSound::Goblin: return &sounds.deathGoblin;
        case DeathSound::Mermaid: return &sounds.deathMermaid;
        case DeathSound::Undead: return &sounds.deathUndead;
        case DeathSound::Explosion: return &sounds.explosionSounds;
        case DeathSound::FrogMan: return &sounds.deathFrogMan;
        // Null means that the thing dies without a cry; OnThingFell tests for it.
        case DeathSound::None: break;
    }
    return nullptr;
}

}  // namespace

// The thing must stand in a tract, since the pointer is followed without a test.
void WorldSounds::PlaySoundRandom(const SoundList& list, const Thing& at) {
    if (at.tract->isVisible) sound_.PlaySoundInWorldRandom(list, at.currentPos);
}

// Has no visibility test of its own, unlike the sounds that go through PlaySoundRandom.
void WorldSounds::OnTractCaptured(const Tract& tract) {
    sound_.PlaySoundInWorld(sound_.tractGetSound, tract.currentPos);
}

void WorldSounds::OnThingAttacked(const Thing& attacker, const Thing& target) {
    const ThingType& type = *attacker.thingType;
    // A ranged attack is heard here only as a launch, at the attacker; its impact comes later
    // through OnArrowHit or OnArrowBurst. A melee blow is heard at once.
    if (type.IsRanged()) {
        PlaySoundRandom(LaunchSounds(sound_, type.rangedWeaponType), attacker);
    } else {
        PlayHitSound(attacker, target);
    }
}

void WorldSounds::PlayHitSound(const Thing& hitter, const Thing& target) {
    PlaySoundRandom(HitSounds(sound_, hitter.thingType->weaponMaterial, target.thingType->armorMaterial), hitter);
}

void WorldSounds::OnArrowHit(const Arrow& /*arrow*/, const Thing& target) {
    PlaySoundRandom(sound_.woodHitFlesh, target);
}

void WorldSounds::OnArrowBurst(const Arrow& arrow) {
    // The burst sounds at the arrow's target and not at its current position, so PlaySoundRandom
    // does not fit and its visibility test is repeated here.
    if (!arrow.tract->isVisible) return;
    const bool freezes = arrow.thingType->freezeDuration > 0;
    sound_.PlaySoundInWorldRandom(freezes ? sound_.magicHitFreeze : sound_.explosionSounds, arrow.targetPos);
}

void WorldSounds::OnThingExploded(const Thing& thing) {
    PlaySoundRandom(sound_.explosionSounds, thing);
}

void WorldSounds::OnThingFell(const Thing& thing) {
    // The splash is heard for every fallen thing in a visible tract, and the cry is added on top
    // of it.
    PlaySoundRandom(sound_.deathSplorchSmall, thing);
    if (const SoundList* cries = DeathCries(sound_, thing.thingType->soundSet)) PlaySoundRandom(*cries, thing);
}

void WorldSounds::OnThingLevellingUp(const Thing& thing) {
    const bool isOurs = thing.player == general_.locallyControlledPlayer;
    if (isOurs && thing.thingType->makesLevelUpSound && IsLevelUpShown(thing, general_)) {
        sound_.PlaySoundInWorld(sound_.levelUpSound, thing.currentPos);
    }
}

void WorldSounds::OnHealingCast(const Thing& at) {
    PlaySoundRandom(sound_.heal, at);
}

void WorldSounds::OnThingHarvested(const Thing& worker, const Thing& node) {
    const HarvestSound harvest = node.thingType->harvestSoundList;
    // Any node that is neither bush nor farm gives the chopping sound. Position and visibility are
    // those of the worker, not of the node.
    const bool rustles = harvest == HarvestSound::Bush || harvest == HarvestSound::Farm;
    PlaySoundRandom(rustles ? sound_.bushHarvestSounds : sound_.chopSounds, worker);
}

void WorldSounds::OnResourceGained(const Thing& at, const Player& player, int /*resourceId*/, int /*amount*/,
                                   Income income) {
    // Other income is silent, and so is a theft by anyone but the local player.
    if (income == Income::Theft && &player == general_.locallyControlledPlayer) PlaySoundRandom(sound_.cash, at);
}

void WorldSounds::OnMysteryBoxOpened(const Thing& box) {
    if (box.tract->isVisible) sound_.PlaySoundOnScreen(sound_.createSound);
}

}  // namespace tl
