#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "content/tuning.h"
#include "geometry/rect_int.h"
#include "geometry/v2int.h"
#include "world/prop.h"
#include "world/tract_area.h"
#include "world/wall_point.h"

namespace tl {

class DeadThing;
class General;
class Player;
class Thing;
struct Connection;
struct ContentRow;
struct TerrainType;
struct ThingPack;
struct ThingType;

inline constexpr int kTractRadius = kTractSizeInNodes / 2;

// The things of one tract as one player sees them.
struct TractPlayerList {
    std::vector<Thing*> fightableThings;
    std::vector<Thing*> hostileThings;
    std::vector<Thing*> ourThings;
};

enum class BuyCheck { WrongTerrain = -2, TooMany = -1, NotOwner = 0, Valid = 1 };
enum class CorridorWidth { Wide, Narrow };
enum class IfOutside { StaySilent, Warn };

// One round territory of the map: its shape, the things that stand in it, its owner and what grows there.
class Tract {
public:
    static constexpr int kReservationsGridSize = 22;
    static constexpr int kNotCounting = -999;
    // However late a tract is found, its budgets and the number of things of a kind that grow back in it stop at these:
    // far beyond any map, and what a save holds.
    static constexpr int kMostBudget = 1'000'000;
    static constexpr int kMostRegrowth = 1000;

    // The match's players must exist. The Monsters own every tract at first.
    Tract(General& general, int tractId, V2Int centre, const TerrainType& terrain, int guardBudget, int resourceBudget);
    Tract(const Tract&) = delete;
    Tract& operator=(const Tract&) = delete;

    // Registry (tract.cpp)
    void AddThing(Thing& thing);
    void RemoveThing(Thing& thing);
    // Gives a thing that stands here to another player, keeping both players' lists and every view true.
    void HandOver(Thing& thing, Player& newPlayer);
    void RefreshTractBonuses(const Player& player);
    void ChangeTerrain(const TerrainType& terrain);

    // Queries (tract.cpp)
    bool HasPlayersThings(const Player& player) const;
    bool HasNoHostiles(const Player& player) const;
    bool HasNoHostilesAlsoInConnectedTracts(const Player& player) const;
    bool ContainsPlayerThingsThatAreVisible() const;
    bool ContainsHostilesToPlayer(const Player& player) const;
    bool ContainsPlayerDropOff(const Player& player) const;
    int ThingsOfTypeCount(const ThingType& type) const;
    bool IsCanDiscoverPlayersStartTract() const;
    std::vector<Thing*> PlayerThingsInTract(const Player& player) const;
    std::vector<Thing*> PlayerThingsInTractFighters(const Player& player) const;
    std::vector<Thing*> HostileToPlayerThings(const Player& player) const;
    BuyCheck IsValidForBuyingForPlayer(const Player& player, const ThingType* type) const;
    Tract* ConnectedHostileEverDiscoveredTractRandomDeterministic();
    Tract* ConnectedFriendlyEverDiscoveredTractRandomDeterministic();
    std::vector<Tract*> ShuffledConnectedTracts();
    void CalculateTotalHarvestEffort();
    void TriggerTractAltars(const Thing& destroyedThing, int multiplier);

    // Shape (tract_shape.cpp). A padding shrinks the disc, never the corridors.
    bool PointIsInTract(V2Int point, int padding = 0, CorridorWidth corridors = CorridorWidth::Wide) const;
    bool PointIsInTractNoConnections(V2Int point, int padding = 0) const;
    bool PointIsInTractOrConnectedTracts(V2Int point, int padding = 0) const;
    int AreaWithPoint(V2Int point, IfOutside ifOutside = IfOutside::Warn) const;
    WallPoint& WallPointClosestToPoint(V2Int point);
    WallPoint* WallPointTowardsAPointOutsideOfTheInnerTract(V2Int point);
    bool ConnectionInDirectionExists(int side) const { return ConnectedTractInDirection(side) != nullptr; }
    Tract* ConnectedTractInDirection(int side) const;
    bool IsConnectedTo(const Tract& other) const { return std::ranges::count(connectedTracts, &other) > 0; }
    V2Int RandomPosInThisTractDeterministic(int padding);

    // Standing places for a group on the move. A node is a pair of grid indices.
    void ResetReservations();
    std::optional<V2Int> FindUnReservedNode(V2Int point) const;
    // Takes the free node nearest to the point, or else a random one, for this step and returns its map point.
    V2Int ReserveStandingPlaceNear(V2Int point);

    // Life (tract_life.cpp)
    void CustomUpdate();
    void RefreshOwnerAndTheAIValue(Player& newOwner);
    void RefreshAIValue();
    void Discover(bool becomesVisible);
    void UnDiscover();

    // Content (tract_content.cpp, tract_props.cpp)
    void CreateTractNaturalContent();
    void CreateTractAIContent(Player& faction);
    void CreateMonsterHuntMonster(Player& player);
    void CreateWallsAndReplaceLowerValueWalls(Player& player, const ThingType& wallType);
    void ShareXpToTractContent(const Player& player, int aiValueBudget);
    void ShareExtraLivesToTractContent(const Player& player, int aiValueBudget);
    void CreateProps();
    void RemoveHostiles(const Player& player);
    void RemoveWalls();
    void WipeOutEverything();

    const int id;
    const V2Int currentPos;
    const V2Int lowerLeftCornerPos;
    const TerrainType* terrainType;
    int difficulty;
    int richness;

    std::array<WallPoint, kDirectionCount> wallPoints;
    std::vector<Connection*> connections;
    // These four run parallel.
    std::vector<Tract*> connectedTracts;
    std::vector<int> connectedTractDirections;
    std::vector<RectInt> connectedTractRects;
    std::vector<RectInt> connectedTractNarrowRects;

    // For each node, the game time until which it is taken.
    std::array<std::array<int, kReservationsGridSize>, kReservationsGridSize> reservations{};
    std::vector<V2Int> reservationsValidNodes;

    std::vector<Thing*> things;
    std::vector<DeadThing*> deadThings;
    std::vector<Prop> props;

    Player* owner;
    int ownerCombinedAIValue = 0;
    int ownerCombinedAIValueWithoutCapturables = 0;

    bool isVisible = false;
    bool hasEverBeenDiscovered = false;
    bool contentIsCreated = false;
    int reUnDiscoverTimer = kNotCounting;

    int shortTimer = 1000;
    int totalHarvestEffort = 0;
    int unsharedAiValueBudget = 0;
    int aiValueBudgetSharingRoundsDone = 0;

    // By player id.
    std::vector<TractPlayerList> tractPlayerLists;
    std::vector<int> realRegenFactors;
    std::vector<int> realCoolDownReductions;
    std::vector<bool> hasBeenOwnedByPlayers;
    std::vector<int> aiLastBattleEndedMoments;

    // By thing type id.
    std::vector<int> maxThingsToSpawn;
    std::vector<int> thingsToSpawnCooldowns;

private:
    // What happens this early is the making of the map rather than play.
    static constexpr int kOpeningDuration = 1000;

    void ShuffleEveryThirdSize(std::vector<Thing*>& fightableThings);
    // A thing that lends its player's things here an aura changes the bonuses by coming and going.
    void AddToTractBonuses(const Thing& thing);
    void RemoveFromTractBonuses(const Thing& thing);
    Tract* RandomDiscoveredNeighbour(bool withSameOwner);
    void WarnOfPointOutside(V2Int point) const;

    bool Regrows(const ThingType& type) const;
    void ShortTimerEvent();
    void CountDownToHiding();
    void SpendLeftoverBudget();
    void CaptureThings();
    void AnnounceCapture();
    void CheckToCreateAutoSpawnThing(Player& receivingPlayer);
    void GiveNewTractPack(const ThingPack& pack, Player& receivingPlayer);
    void RequestAtCentre(const ThingType& type, Player& player);

    bool IsBossTract() const;
    void CreateContent();
    int CreateSpawnSets();
    Player& ChooseGuardingFaction();
    int DrawCount(const ContentRow& row);
    int CreateContentThing(const ContentRow& row, Player& player, int aiValueBudget);
    std::vector<Thing*> UpgradableThings(const Player& player) const;
    void PutEverybodyToSleep();
    void CreateFromListOfProps(const std::vector<const PropType*>& propTypes, int count, int otherPropPadding);
    std::optional<V2Int> FindRoomForProp(std::span<const Prop> batch, int radius, int otherPropPadding);

    General& general_;
};

}  // namespace tl
