#pragma once

#include <optional>

#include "geometry/v2int.h"
#include "things/placement.h"

namespace tl {

class Arrow;
class DeadThing;
class General;
class Player;
class Thing;
class Tract;
struct CreateThingRequest;
struct Shot;
struct ThingType;

// The only maker of things, projectiles and corpses. It enters each in the lists that are to hold it.
class ObjectFactory {
public:
    explicit ObjectFactory(General& general) : general_(general) {}

    Thing& CreateThing(V2Int pos, const ThingType& type, Tract& tract, Player& player, const Placement& placement = {});
    Thing* CreateThingFromRequest(const CreateThingRequest& request);
    // Makes nothing and takes nothing when the tract refuses the kind or the player cannot pay.
    Thing* Buy(V2Int pos, const ThingType& type, Tract* tract, WallPoint* wallPoint, Player& player);

    Arrow& CreateArrow(const Shot& shot);
    DeadThing& CreateDeadThing(V2Int pos, Tract& tract, const ThingType& type, const Thing* killingThing);

    void RemoveAllMatchObjects();

    // For developers. Each fills the local player's start tract.
    void CreateEveryCreature();
    void CreateDLCCreatures();
    void CreateTestableCreatures();
    void CreateHorseArchers(int count);
    void CreateSuperDummy(int count);
    void CreateDragons(int count);

private:
    Tract* LocalStartTract() const;
    void CreateAtStart(int thingTypeId, int count, std::optional<int> ownerSlot = {});
    void CreateSpecimen(const ThingType& type);

    General& general_;
};

}  // namespace tl
