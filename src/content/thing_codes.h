#pragma once

#include <string_view>

// The small codes and names that describe a kind of thing.

namespace tl {

// How a kind gets on over ground, or over water.
enum class Walking {
    Avoids,  // a computer player keeps it out of such tracts
    Slowed,
    Native,
};

// What a kind's death does for whoever killed it.
enum class DeathEffect { None, Explode, HealKillersSide, SpawnForKiller };

enum class AltarType { None, Experience, Gold };

// The particles behind a projectile. Elemental ones show whichever of fire, poison or frost the hit brings.
enum class ArrowTrail { None, Elemental, Wax, Darkness, Light };

// Weapon against armour picks the sound of a hit. No kind is left Derived after start-up.
enum class Material { Derived, Flesh, Wood, Metal };

// Picks the sound of a shot.
enum class RangedWeapon { Bow, Magic, Necromancer, Wizard, Dragon, FrenzyMage, Frog, Healer, Druid };

enum class DeathSound { None, Human, Monster, Goblin, Mermaid, Undead, Explosion, FrogMan };

enum class HarvestSound { Chop, Farm, Bush, Mine };

struct PicturePoint {
    float x = 0;
    float y = 0;

    bool operator==(const PicturePoint&) const = default;
};

// Part of every year, from the midnight that starts one day to the midnight that starts another.
struct Season {
    int startMonth = 1;
    int startDay = 1;
    int endMonth = 1;
    int endDay = 1;
};

// The pages of the command card.
namespace button_group {
inline constexpr int Recruits = 0;
inline constexpr int Transporter = 1;
inline constexpr int MasterWorker = 2;
inline constexpr int MasterHealer = 3;
inline constexpr int LifeControl = 4;
inline constexpr int Camp = 5;
inline constexpr int Wall = 6;
inline constexpr int Storehouse = 7;
}  // namespace button_group

namespace animation {
inline constexpr std::string_view Static = "Static";
inline constexpr std::string_view PlantWaving = "plant_waving";
}  // namespace animation

// The pictures that several kinds share, by their names in the image folder.
namespace picture {
inline constexpr std::string_view None;
inline constexpr std::string_view ShadowUnit = "shadow_unit";
inline constexpr std::string_view ShadowWide = "shadow_wide";
inline constexpr std::string_view OwnerRing = "tract100";
inline constexpr std::string_view OwnerRingWater = "water/tract100";
inline constexpr std::string_view LargeOwnerRing = "tract200";
inline constexpr std::string_view LargeOwnerRingWater = "water/tract200";
inline constexpr std::string_view Arrow = "projectiles/arrow";
inline constexpr std::string_view CrossbowBolt = "projectiles/arrow_crossbow";
inline constexpr std::string_view Spear = "projectiles/arrow_mermaid_spear";
inline constexpr std::string_view SmallAxe = "projectiles/axe_small";
inline constexpr std::string_view BigAxe = "projectiles/axe_big";
inline constexpr std::string_view CatapultStone = "projectiles/arrow_catapult";
inline constexpr std::string_view GenericMagic = "projectiles/arrow_generic_magic";
inline constexpr std::string_view YellowMagic = "projectiles/arrow_yellow_magic";
inline constexpr std::string_view RedMagic = "projectiles/arrow_red_magic";
inline constexpr std::string_view HealerMagic = "projectiles/arrow_healer";
inline constexpr std::string_view WizardMagic = "projectiles/arrow_wizard";
inline constexpr std::string_view NecromancerMagic = "projectiles/arrow_necromancer";
}  // namespace picture

}  // namespace tl
