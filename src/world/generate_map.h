#pragma once

#include "geometry/v2int.h"

namespace tl {

class General;
class Player;
class Tract;
struct Connection;
struct TerrainType;

// Builds the world of a new match from the match's generator. A loaded match is put together from the same pieces.
class GenerateMap {
public:
    explicit GenerateMap(General& general) : general_(general) {}

    void GenerationProcess();
    // Whether every tract can be reached from the first.
    bool ValidatePathing();

    Tract& CreateTract(int id, V2Int centre, const TerrainType& terrainType, int difficulty, int richness);
    Connection& CreateConnection(Tract& tract1, Tract& tract2);
    // Tells every tract its neighbours, once all corridors exist.
    void ConfigureConnectionsForAllTracts();

    // The budget for the guards of a tract that lies this far from the nearest start.
    int GetDifficulty(int distance) const;
    const TerrainType& GetRandomTerrainType(int difficulty);

private:
    Player& FirstContender() const;
    Tract& CornerTract(int corner, int inset) const;

    void CreateGrid();
    void ChooseStartTracts();
    void SetStartTract(Player& player, Tract& tract);
    void ChooseBossTract();
    Tract& DrawBossTract();
    void ShapeWildTracts();
    void CreateConnections(Tract& tract);
    int ConnectionsWithTract(const Tract& tract) const;
    void CreateActivePlayersStartingThings(Player& player);

    General& general_;
};

}  // namespace tl
