/*
 * Applies a cheat directly to the local player's stock, the object factory or the match outcome,
 * without queuing an order. A false result means that cheats are not allowed and nothing was
 * changed. Once they are allowed, locallyControlledPlayer must be set, whichever cheat is chosen.
 */
#include "core/general.h"
#include "core/player.h"
#include "things/object_factory.h"

namespace tl {
namespace {

constexpr int kCheatedVictoryDelay = 500;
constexpr int kCheatedResources = 1'000'000;
constexpr int kHorseArcherCount = 100;
constexpr int kDragonCount = 20;

}  // namespace

bool General::ApplyCheat(Cheat cheat) {
    if (!AllowsCheats()) return false;

    ResourceAmounts& resources = locallyControlledPlayer->resources;
    switch (cheat) {
        case Cheat::WinGame:
            DeclareVictoryWithDelay();
            // This has to follow the call, which sets 4000 or 10000 when no countdown is running
            // and otherwise leaves the running one alone. Either way 500 remains.
            certainVictoryDelay = kCheatedVictoryDelay;
            break;
        case Cheat::LoseGame: LoseLevel(); break;
        case Cheat::GainResources:
            for (int& amount : resources) CountMore(amount, kCheatedResources, kMostInStock);
            break;
        case Cheat::SetResourcesNull: resources = {}; break;
        case Cheat::CreateEveryCreature: factory.CreateEveryCreature(); break;
        case Cheat::CreateDLCCreatures: factory.CreateDLCCreatures(); break;
        case Cheat::CreateTestableCreatures: factory.CreateTestableCreatures(); break;
        case Cheat::CreateHorseArchers: factory.CreateHorseArchers(kHorseArcherCount); break;
        case Cheat::CreateSuperDummy: factory.CreateSuperDummy(1); break;
        case Cheat::CreateDragons: factory.CreateDragons(kDragonCount); break;
    }
    return true;
}

}  // namespace tl
