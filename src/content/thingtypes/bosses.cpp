/*
 * Fills the catalogue slots of the three bosses. Each literal gives what sets one boss apart; Boss
 * adds the shared traits and hands the result to Unit. The initialisers have to follow the order
 * in which ThingType declares its fields, and a field left out starts from its default there.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// These assignments come after the literal, so they override it; setting both materials also keeps
// FillOpenValues from choosing Wood or Flesh.
ThingType Boss(ThingType type) {
    type.bossOnly = true;
    type.colliderRadius = 2;
    type.ownerSprite = picture::LargeOwnerRing;
    type.ownerSpriteWater = picture::LargeOwnerRingWater;
    type.armorMaterial = Material::Metal;
    type.weaponMaterial = Material::Metal;
    type.soundSet = DeathSound::Human;
    return Unit(std::move(type));
}

}  // namespace

void DefineBosses(std::span<ThingType> types) {
    types[kind::GuardBoss] = Boss({
        .technicalName = "boss_guard",
        .name = "Guard Boss",
        .hp = 1'000'000,
        .armor = 10,
        .beingKnockbackedFactor = 200,
        .damage = 15'000,
        .coolDown = 1500,
        .splashRadius = 2000,
        .knockBackDistance = 2000,
        .xpToNextLevel = 2'000'000,
        .aiValue = 1300,
    });
    // A beingKnockbackedFactor of 1 leaves a thousandth of a push.
    types[kind::KnightBoss] = Boss({
        .technicalName = "boss_knight",
        .name = "Knight Boss",
        .hp = 1'600'000,
        .armor = 15,
        .naturalRegen = 3000,
        .beingKnockbackedFactor = 1,
        .speed = 40,
        .damage = 90'000,
        .coolDown = 1000,
        .splashRadius = 2000,
        .knockBackDistance = 2000,
        .xpToNextLevel = 2'000'000,
        .aiValue = 1300,
    });
    // bossOnly spares the push of 1800 from CapKnockBack, and ValidateThingStats asks for a splash
    // radius beside a line attack radius.
    types[kind::AxeThrowerBoss] = Boss({
        .technicalName = "boss_axe_thrower",
        .name = "Axe Thrower Boss",
        .hp = 1'500'000,
        .armor = 10,
        .beingKnockbackedFactor = 200,
        .speed = 40,
        .damage = 60'000,
        .coolDown = 1000,
        .range = kTractSizeInNodes,
        .splashRadius = 500,
        .lineAttackRadius = 500,
        .knockBackDistance = 1800,
        .projectileCount = 2,
        .accuracyLack = 110,
        .arrowSprite = picture::BigAxe,
        .xpToNextLevel = 2'000'000,
        .aiValue = 1300,
    });
}

}  // namespace tl::thingtypes
