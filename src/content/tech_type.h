#pragma once

#include <string>
#include <vector>

#include "content/resource_type.h"

namespace tl {

namespace tech {
inline constexpr int MeleeDam1 = 0;
inline constexpr int RangedDam1 = 5;
inline constexpr int Offencive1 = 10;
inline constexpr int MeleeArmor1 = 13;
inline constexpr int RangedArmor1 = 18;
inline constexpr int Masonry = 23;
}  // namespace tech

enum class TechBonus { Damage, Armor };

// The things that a technology improves.
enum class TechGroup { Everything, NonBuildings, MeleeAttackers, RangedAttackers, Attackers, BuildingsAndWalls };

// One level of research. The later levels of a chain follow its first by id.
struct TechType {
    int id = 0;
    std::string name;
    std::string technicalName;  // also names its icon
    std::string description;
    TechBonus bonusType = TechBonus::Damage;
    TechGroup appliesToGroup = TechGroup::Attackers;
    std::vector<const TechType*> unlockRequirements;
    ResourceAmounts prices{};
    int armorBonus = 0;
    int damageFactor = 1000;
    std::vector<int> inButtonGroups;
    float uiOrder = 0;
};

}  // namespace tl
