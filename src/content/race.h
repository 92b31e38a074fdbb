#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/dlc_type.h"
#include "content/resource_type.h"
#include "content/thing_type.h"

namespace tl {

class Log;
struct DateTime;

namespace race {
inline constexpr int Ghost = 0;  // the neutral sides' stand-in for a leader
inline constexpr int King = 1;
inline constexpr int Mage = 2;
inline constexpr int Barbarian = 3;
inline constexpr int Farmer = 4;
inline constexpr int Barandur = 5;
inline constexpr int Mona = 6;
inline constexpr int Wolly = 7;
inline constexpr int Laura = 8;
inline constexpr int Xot = 9;
inline constexpr int Morgoth = 10;
inline constexpr int Swifty = 11;
inline constexpr int Puck = 12;
inline constexpr int Darius = 13;
inline constexpr int Mindy = 14;
inline constexpr int Wyona = 15;
inline constexpr int Angie = 16;
inline constexpr int Wallace = 17;
inline constexpr int Demian = 18;
inline constexpr int DarknessDominion = 19;
inline constexpr int MeleeMercs = 20;
inline constexpr int NatureNurturists = 21;
inline constexpr int ArcaneAlliance = 22;
inline constexpr int GreedyGuild = 23;
inline constexpr int ScienceSociety = 24;
}  // namespace race

// The leader of a faction: what it starts with, what it may recruit and what it is good at.
struct Race {
    // Leaves out a spell, and a seasonal kind when `now` is outside its season.
    void AddReqruitlist(const ThingType& type, const DateTime& now, Log& log);

    // Always takes one draw, even with a single kind to choose from.
    template <typename Generator>
    const ThingType& RandomWorkerType(Generator& rnd) const {
        return *reqruitListWorkers[rnd.Range(0, static_cast<int>(reqruitListWorkers.size()))];
    }

    int id = 0;
    std::string name = "GhostRace";
    std::string technicalName;
    std::string description;
    std::string perkDescription;
    std::string unLockDescription;
    bool selectableByPlayer = true;
    bool recommendedForAI = false;
    std::vector<const DLCType*> inDLCs;
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB

    // A locked leader with none of the three conditions is unlocked by any victory.
    bool locked = false;
    std::optional<int> unlockDifficultyId;
    std::optional<int> unlockMapSizeId;
    std::optional<int> unlockWinWithRaceId;

    int startTerrainTypeId = 0;
    ResourceAmounts startResourceBonuses{};
    std::vector<ThingPack> startThings;
    int startsWithRandomRecruitsCount = 0;
    std::vector<const ThingType*> startsWithRandomRecruitsFromList;
    std::vector<ThingPack> newTractThings;
    bool newTractThingsDescriptionSpeaksOfWaterOnly = false;

    std::vector<const ThingType*> reqruitList;
    std::vector<const ThingType*> reqruitListWorkers;  // what a computer player picks its workers from

    int workSpeedFactor = 1000;
    int killLootFactor = 1000;
    int techPriceFactor = 1000;

    // The one special rule: what a full-time worker becomes when left idle.
    const ThingType* idleWorkersTurnInto = nullptr;
};

}  // namespace tl
