/*
 * Holds the building recipes of the neutral factions as constant tables and picks one by faction
 * number. Each row gives a type, its count in a normal tract, its count in the boss's tract and
 * the odds of being left out. The order of the rows is the order of spending, so moving a row
 * changes what a small budget buys.
 */
#include "world/faction_recipes.h"

#include "content/thing_ids.h"

namespace tl {
namespace {

// clang-format off
constexpr ContentRow kGarrison[] = {
    {kind::WizardTower, {1, 2}, {0, 3}, 600},
    {kind::Barracks, {1, 1}, {0, 3}, 200},
    {kind::Barracks, {1, 1}, {0, 3}, 800},
    {kind::ArcheryRange, {1, 1}, {0, 3}, 200},
    {kind::ArcheryRange, {1, 1}, {0, 3}, 800},
    {kind::Stable, {1, 1}, {0, 3}, 200},
    {kind::Stable, {1, 1}, {0, 3}, 800},
    {kind::Guard, {0, 5}, {3, 5}, 300},
    {kind::Archer, {0, 5}, {3, 5}, 300},
    {kind::Knight, {0, 5}, {3, 5}, 300},
    {kind::Druid, {0, 3}, {0, 3}, 300},
    {kind::FrenzyMage, {0, 3}, {0, 3}, 300},
    {kind::Wizard, {0, 5}, {0, 3}, 500},
    {kind::Healer, {0, 5}, {0, 3}, 500},
    {kind::FireTower, {0, 5}, {0, 3}, 500},
    {kind::FrostTower, {0, 5}, {0, 3}, 500},
};

// The horse archers are left out of a normal tract one time in five, and otherwise number 0 to 8,
// so they can be missing even then; in the boss's tract there are 6 to 8.
constexpr ContentRow kWarCamp[] = {
    {kind::Barracks, {1, 1}, {0, 3}, 200},
    {kind::Barracks, {1, 1}, {0, 3}, 800},
    {kind::ArcheryRange, {1, 1}, {0, 3}, 200},
    {kind::ArcheryRange, {1, 1}, {0, 3}, 800},
    {kind::Stable, {1, 1}, {0, 3}, 200},
    {kind::Stable, {1, 1}, {0, 3}, 800},
    {kind::Catapult, {1, 1}, {0, 3}, 800},
    {kind::AxeThrower, {0, 5}, {3, 5}, 200},
    {kind::HorseArcher, {0, 8}, {6, 8}, 200},
    {kind::Knight, {0, 5}, {3, 5}, 300},
    {kind::FrenzyMage, {0, 5}, {0, 3}, 300},
    {kind::PoisonTower, {0, 5}, {0, 3}, 500},
    {kind::Tower, {0, 5}, {0, 3}, 500},
    {kind::NecromancerApprentice, {0, 5}, {0, 3}, 500},
};

// Odds of 1 in 1000 make a row all but certain. The healers have two rows, so that 10 come early
// and the 25 at the end wait until the others have been served.
constexpr ContentRow kSanctuary[] = {
    {kind::Barracks, {2, 3}, {0, 3}, 1},
    {kind::SchoolOfMagic, {1, 2}, {0, 3}, 1},
    {kind::Guard, {2, 3}, {0, 3}, 1},
    {kind::Hammerman, {2, 3}, {0, 3}, 1},
    {kind::Healer, {10, 10}, {0, 3}, 1},
    {kind::Druid, {3, 7}, {0, 3}, 300},
    {kind::FrenzyMage, {3, 7}, {0, 3}, 300},
    {kind::Healer, {25, 25}, {0, 3}, 1},
};
// clang-format on

}  // namespace

// The tables last as long as the program, so the span may be kept. An unknown number gives an
// empty recipe.
std::span<const ContentRow> FactionRecipe(int aiFaction) {
    switch (aiFaction) {
        case 0: return kGarrison;
        case 1: return kWarCamp;
        case 2: return kSanctuary;
        default: return {};
    }
}

}  // namespace tl
