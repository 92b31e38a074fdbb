#pragma once

#include <string>

namespace tl {

class General;
class ManageContent;
class Thing;
struct Traits;

// One entry for each trait, each beginning with a blank. Empty for a thing like any other of its kind.
std::string GetTraitsString(const Traits& traits, const ManageContent& content);

// The thing's tooltip, with colour tags and line breaks.
std::string GetDetailsString(const Thing& thing, const General& general);

// The rows of the panel about a selected thing, from the top down.
enum class StatsRow {
    Altar,
    Health,
    Damage,
    Armor,
    Resource,
    Experience,
    DropOff,
    Worker,
    HealingAura,
    AttackAura,
    KnockbackResistance,
    FreezeResistance,
    FireResistance,
    PoisonResistance,
    ExtraLives,
    CantBeHealed,
    Sleep,
    Personal,
    Count
};

// Empty when the row has nothing to say about that thing.
std::string GetStatsRowText(StatsRow row, const Thing& thing, const General& general);

}  // namespace tl
