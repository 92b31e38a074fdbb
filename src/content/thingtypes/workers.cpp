/*
 * Fills the slots for the kinds that count as workers, the zombie among them. Each block goes
 * through Worker, which marks it and hands it to Unit, and the result replaces the whole slot. Two
 * blocks lead to a higher level through the address of another slot, so the table must not be
 * moved afterwards.
 */
#include "content/thingtypes/themes.h"

#include <utility>

#include "content/thing_ids.h"

namespace tl::thingtypes {
namespace {

// Sets nothing but the flag. A soundSet here would overwrite the Undead sound of Zombie, so each
// block names its own, even though the other nine all use Human.
ThingType Worker(ThingType type) {
    type.isWorker = true;
    return Unit(std::move(type));
}

}  // namespace

void DefineWorkers(std::span<ThingType> types) {
    // With kStartResources of {650, 500, 0}, the second amount pays for three workers at 150 and
    // leaves 50.
    types[kind::Worker] = Worker({
        .technicalName = "worker",
        .name = "Worker",
        .description = "Levelled workers get additional building options.",
        .hp = 50'000,
        .damage = 3000,
        .knockBackDistance = 250,
        .xpToNextLevel = 220'000,
        .nextLevelThingType = &types[kind::MasterWorker],
        .aiValue = 1,
        .prices = {0, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .soundSet = DeathSound::Human,
    });
    // Has no price and is reached from Worker at 220'000 xp. Its ownsButtonGroup is what gives a
    // levelled worker the extra building options that Worker's description promises;
    // PumpkinCrafter owns the same group.
    types[kind::MasterWorker] = Worker({
        .technicalName = "worker_l2",
        .name = "Master Worker",
        .hp = 300'000,
        .poisonDamageFactor = 600,
        .speed = 35,
        .damage = 3000,
        .level = 2,
        .xpToNextLevel = 500'000,
        .aiValue = 10,
        .ownsButtonGroup = button_group::MasterWorker,
        .soundSet = DeathSound::Human,
    });
    types[kind::BarbarWorker] = Worker({
        .technicalName = "barbar_worker",
        .name = "Barbar Worker",
        .hp = 180'000,
        .speed = 40,
        .damage = 6000,
        .knockBackDistance = 250,
        .aiValue = 1,
        .prices = {0, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .soundSet = DeathSound::Human,
    });
    types[kind::GoblinWorker] = Worker({
        .technicalName = "goblin_worker",
        .name = "Goblin Worker",
        .hp = 40'000,
        .damage = 4000,
        .knockBackDistance = 250,
        .aiValue = 1,
        .prices = {0, 90, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .soundSet = DeathSound::Human,
    });
    // A poisonDamageFactor of 0 cancels poison entirely, where MasterWorker's 600 still lets 60%
    // through.
    types[kind::PumpkinWorker] = Worker({
        .technicalName = "pumpkin_worker",
        .name = "Pumpkin Worker",
        .hp = 100'000,
        .poisonDamageFactor = 0,
        .damage = 3000,
        .knockBackDistance = 250,
        .xpToNextLevel = 150'000,
        .nextLevelThingType = &types[kind::PumpkinCrafter],
        .aiValue = 1,
        .prices = {0, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .soundSet = DeathSound::Human,
    });
    types[kind::PumpkinCrafter] = Worker({
        .technicalName = "pumpkin_worker_l2",
        .name = "Pumpkin Crafter",
        .hp = 200'000,
        .poisonDamageFactor = 0,
        .damage = 3000,
        .knockBackDistance = 250,
        .level = 2,
        .aiValue = 1,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .ownsButtonGroup = button_group::MasterWorker,
        .soundSet = DeathSound::Human,
    });
    // Sets its water walking itself because the Frog function is local to water_folk.cpp and
    // cannot be called from here.
    types[kind::FrogmanWorker] = Worker({
        .technicalName = "frogman_worker",
        .name = "Frogman Worker",
        .hp = 70'000,
        .waterWalkingType = Walking::Native,
        .damage = 3000,
        .knockBackDistance = 250,
        .aiValue = 1,
        .prices = {0, 150, 0},
        .isBuildable = true,
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 1,
        .soundSet = DeathSound::Human,
    });
    // The profit multiplier is per mille, so 1200 means 1.2 times and the 2000 of CyclopsWorker
    // means double. uiOrder accepts fractions, which places a kind between others without
    // renumbering them: 0.55 falls below the 1 that several workers share.
    types[kind::GolemWorker] = Worker({
        .technicalName = "golem_worker",
        .name = "Golem Worker",
        .hp = 300'000,
        .poisonDamageFactor = 0,
        .speed = 20,
        .damage = 2000,
        .workerProfitMultiplier = 1200,
        .aiValue = 10,
        .prices = {50, 50, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 0.55F,
        .soundSet = DeathSound::Human,
    });
    types[kind::CyclopsWorker] = Worker({
        .technicalName = "pumpkin_cyclops_worker",
        .name = "Cyclops Worker",
        .hp = 800'000,
        .poisonDamageFactor = 0,
        .speed = 20,
        .damage = 12'000,
        .workerProfitMultiplier = 2000,
        .aiValue = 40,
        .prices = {0, 800, 50},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 2.1F,
        .carringResourceGroupOffSet = {-0.27F, 0},
        .soundSet = DeathSound::Human,
    });
    // fragCreateThingType points back to this very slot, so code that follows the link must take
    // one step and not look for an end. The address is that of the table slot, not of the
    // temporary, and stays valid after the assignment. The unSpawnDelay of 600'000 ms is ten
    // minutes.
    types[kind::Zombie] = Worker({
        .technicalName = "zombie",
        .name = "Zombie",
        .isHalfTimeWorker = true,
        .hp = 120'000,
        .speed = 15,
        .fragCreateThingType = &types[kind::Zombie],
        .unSpawnDelay = 600'000,
        .aiUnspawnDelayFactor = 2,
        .aiValue = 15,
        .prices = {0, 80, 0},
        .unlockRequirements = {&types[kind::Storehouse]},
        .uiOrder = 2.5F,
        .soundSet = DeathSound::Undead,
    });
}

}  // namespace tl::thingtypes
