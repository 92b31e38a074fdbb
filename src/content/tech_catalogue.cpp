/*
 * Builds the list of technologies as chains of levels, where each level after a chain's first
 * requires its predecessor. CreateTechTypes reserves room for the whole list, then calls AddChain
 * once per chain to append to it. Requirements are raw pointers to elements of that same vector,
 * so its storage must not move while the chains are added.
 */
#include <initializer_list>
#include <string_view>

#include "content/catalogues.h"

namespace tl {
namespace {

// The sum of the chains below: 5 + 5 + 3 + 5 + 5 + 1 = 24. Raise it with each level added, because
// growth past the reserved room would reallocate and leave earlier requirements dangling.
constexpr std::size_t kTechTypeCount = 24;

struct Level {
    std::string_view technicalName;
    std::string_view name;
    ResourceAmounts prices;
    int bonus = 0;  // a factor on damage, or points of armour
};

// Each level requires the one before it.
void AddChain(std::vector<TechType>& techs, TechBonus bonusType, TechGroup group, float uiOrder,
              std::initializer_list<Level> levels) {
    const TechType* previous = nullptr;
    for (const Level& level : levels) {
        // The id is the position the element is about to take, so the order of the AddChain calls
        // fixes the ids: the first chain gets 0 to 4, the second 5 to 9, and masonry 23.
        TechType tech{.id = static_cast<int>(techs.size()),
                      .name = std::string(level.name),
                      .technicalName = std::string(level.technicalName),
                      .bonusType = bonusType,
                      .appliesToGroup = group,
                      .prices = level.prices,
                      .inButtonGroups = {button_group::Storehouse},
                      .uiOrder = uiOrder};
        (bonusType == TechBonus::Damage ? tech.damageFactor : tech.armorBonus) = level.bonus;
        // Null only for a chain's first level, which therefore gets no requirement from its chain.
        if (previous != nullptr) tech.unlockRequirements.push_back(previous);
        previous = &techs.emplace_back(std::move(tech));
    }
}

}  // namespace

// Moving the returned vector keeps its elements in place and the pointers valid. A copy's
// requirements would still point into the original.
std::vector<TechType> CreateTechTypes() {
    std::vector<TechType> techs;
    techs.reserve(kTechTypeCount);  // the levels point at one another

    AddChain(techs, TechBonus::Damage, TechGroup::MeleeAttackers, 5,
             {{"melee_dam_1", "Sharper Swords", {300, 300, 0}, 1100},
              {"melee_dam_2", "Sharper Swords 2", {0, 500, 300}, 1150},
              {"melee_dam_3", "Sharper Swords 3", {0, 1000, 800}, 1100},
              {"melee_dam_4", "Sharper Swords 4", {0, 3000, 3000}, 1150},
              {"melee_dam_5", "Sharper Swords 5", {0, 8000, 8000}, 1200}});
    AddChain(techs, TechBonus::Damage, TechGroup::RangedAttackers, 7,
             {{"ranged_dam_1", "Improved Shooting", {400, 400, 0}, 1100},
              {"ranged_dam_2", "Improve Shooting 2", {0, 500, 600}, 1150},
              {"ranged_dam_3", "Improve Shooting 3", {0, 1500, 1200}, 1100},
              {"ranged_dam_4", "Improve Shooting 4", {0, 4000, 4000}, 1200},
              {"ranged_dam_5", "Improve Shooting 5", {0, 9000, 9000}, 1200}});
    AddChain(techs, TechBonus::Damage, TechGroup::Attackers, 9,
             {{"offencive_1", "Offensive Mindset", {1000, 1000, 0}, 1100},
              {"offencive_2", "Offensive Mindset 2", {3000, 4000, 0}, 1150},
              {"offencive_3", "Offensive Mindset 3", {5000, 8000, 0}, 1150}});
    AddChain(techs, TechBonus::Armor, TechGroup::MeleeAttackers, 6,
             {{"melee_armor_1", "Melee Armor", {0, 300, 0}, 2},
              {"melee_armor_2", "Melee Armor 2", {0, 600, 200}, 3},
              {"melee_armor_3", "Melee Armor 3", {0, 1000, 500}, 4},
              {"melee_armor_4", "Melee Armor 4", {0, 4000, 1200}, 6},
              {"melee_armor_5", "Melee Armor 5", {0, 8000, 3500}, 10}});
    AddChain(techs, TechBonus::Armor, TechGroup::RangedAttackers, 8,
             {{"ranged_armor_1", "Ranged Armor", {0, 500, 0}, 2},
              {"ranged_armor_2", "Ranged Armor 2", {0, 1000, 200}, 3},
              {"ranged_armor_3", "Ranged Armor 3", {0, 2000, 500}, 4},
              {"ranged_armor_4", "Ranged Armor 4", {0, 5000, 2000}, 6},
              {"ranged_armor_5", "Ranged Armor 5", {0, 9000, 4000}, 10}});
    // A chain of one level, so it has no requirement.
    AddChain(techs, TechBonus::Armor, TechGroup::BuildingsAndWalls, 19, {{"masonry", "Masonry", {1200, 1200, 0}, 10}});
    return techs;
}

}  // namespace tl
