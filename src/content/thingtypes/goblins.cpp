/*
 * Fills the slots of the goblin ladder, the huge goblin and the goblin king. Goblin() adds what
 * the fighters share and hands over to Unit(), which makes them mobile and able to fight. The king
 * is tied to his followers by a number and not by pointers: his rallyToMeGroupId equals the
 * groupId of the goblins he can call.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// The goblins that answer their king's call.
constexpr int kGoblinHorde = 1;

// Overwrites stealFactor, weaponMaterial and soundSet whatever the entry says, so a goblin that
// needs another value for one of them has to call Unit() directly, as the king does.
ThingType Goblin(ThingType type) {
    type.stealFactor = 1000;
    type.weaponMaterial = Material::Metal;
    type.soundSet = DeathSound::Goblin;
    return Unit(std::move(type));
}

}  // namespace

void DefineGoblins(std::span<ThingType> types) {
    // First of four stages, linked goblin, strong goblin, smasher, master, with thresholds of
    // 30'000, 80'000 and 240'000 on the first three. Each stage is a complete entry: nothing
    // carries over from the one before, so speed and groupId are repeated each time.
    types[kind::Goblin] = Goblin({
        .technicalName = "goblin",
        .name = "Goblin",
        .hp = 180'000,
        .speed = 35,
        .groupId = kGoblinHorde,
        .xpToNextLevel = 30'000,
        .nextLevelThingType = &types[kind::StrongGoblin],
        .aiValue = 15,
        .prices = {0, 80, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 9,
        .inButtonGroups = {button_group::Camp},
    });
    types[kind::StrongGoblin] = Goblin({
        .technicalName = "goblin_l2",
        .name = "Strong Goblin",
        .hp = 320'000,
        .speed = 35,
        .damage = 12'000,
        .groupId = kGoblinHorde,
        .level = 2,
        .xpToNextLevel = 80'000,
        .nextLevelThingType = &types[kind::GoblinSmasher],
        .aiValue = 30,
        .armorMaterial = Material::Metal,
    });
    types[kind::GoblinSmasher] = Goblin({
        .technicalName = "goblin_l3",
        .name = "Goblin Smasher",
        .hp = 700'000,
        .beingKnockbackedFactor = 700,
        .speed = 35,
        .damage = 50'000,
        .coolDown = 1500,
        .groupId = kGoblinHorde,
        .level = 3,
        .xpToNextLevel = 240'000,
        .nextLevelThingType = &types[kind::MasterGoblin],
        .aiValue = 140,
        .armorMaterial = Material::Metal,
    });
    types[kind::MasterGoblin] = Goblin({
        .technicalName = "goblin_l4",
        .name = "Master Goblin",
        .hp = 1'200'000,
        .beingKnockbackedFactor = 500,
        .speed = 35,
        .damage = 100'000,
        .coolDown = 1500,
        .groupId = kGoblinHorde,
        .level = 4,
        .aiValue = 300,
        .armorMaterial = Material::Metal,
    });
    // Sets no groupId, so it does not carry the horde's number as the four ladder goblins do,
    // although it shares their Goblin() traits.
    types[kind::HugeGoblin] = Goblin({
        .technicalName = "huge_goblin",
        .name = "Huge Goblin",
        .hp = 2'500'000,
        .naturalRegen = 3000,
        .beingKnockbackedFactor = 100,
        .speed = 40,
        .damage = 110'000,
        .coolDown = 1500,
        .splashRadius = 2000,
        .knockBackDistance = 1500,
        .xpToNextLevel = 2'000'000,
        .aiValue = 1200,
        .prices = {0, 1200, 800},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 31,
    });
    // Skips Goblin() and so gets no stealFactor from it, and has to name its weapon material
    // itself. It holds the horde number only as the group to rally, not as its own groupId.
    types[kind::GoblinKing] = Unit({
        .technicalName = "goblin_king",
        .name = "Goblin King",
        .hp = 1'300'000,
        .armor = 10,
        .beingKnockbackedFactor = 1,
        .speed = 25,
        .damage = 35'000,
        .rallyToMeGroupId = kGoblinHorde,
        .rallyToMeCoolDown = 8000,
        .xpToNextLevel = 1'000'000,
        .aiValue = 300,
        .armorMaterial = Material::Metal,
        .weaponMaterial = Material::Metal,
        .soundSet = DeathSound::Mermaid,
    });
}

}  // namespace tl::thingtypes
