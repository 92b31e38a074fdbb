#pragma once

#include <span>

#include "content/thing_type.h"

// The fixed values of every kind, one file for each theme. A kind's block names only what sets it apart from the
// record's defaults and from its family, which is the function that the block is passed through.

namespace tl::thingtypes {

ThingType Unit(ThingType type);
ThingType Building(ThingType type);

constexpr int RegrowthDelay(int unscaledDelay) {
    return kRespawnDelayMultiplier * unscaledDelay / 1000;
}

void DefineWorkers(std::span<ThingType> types);
void DefineResources(std::span<ThingType> types, std::span<const ResourceType> resources);
void DefineBuildings(std::span<ThingType> types);
void DefineDefences(std::span<ThingType> types);
void DefineStrongholds(std::span<ThingType> types);
void DefineLairs(std::span<ThingType> types);
void DefineSoldiers(std::span<ThingType> types);
void DefineShooters(std::span<ThingType> types);
void DefineMages(std::span<ThingType> types);
void DefineUndead(std::span<ThingType> types);
void DefineWaterFolk(std::span<ThingType> types);
void DefineGoblins(std::span<ThingType> types);
void DefineMonsters(std::span<ThingType> types);
void DefineBosses(std::span<ThingType> types);
void DefinePickups(std::span<ThingType> types);

}  // namespace tl::thingtypes
