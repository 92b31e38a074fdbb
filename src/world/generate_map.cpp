/*
 * Lays out a match's map as a square grid of tracts and writes the result into general_.
 * GenerationProcess runs the steps in a fixed order: start tracts, boss, wild land, corridors,
 * first things and finally the path graph, which ValidatePathing then searches. The choices are
 * drawn from general_.rnd, so an added, dropped or moved draw changes everything that is drawn
 * after it.
 */
#include "world/generate_map.h"

#include <algorithm>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "core/map_math.h"
#include "core/shuffle.h"
#include "platform/log.h"
#include "things/object_factory.h"
#include "world/a_star.h"
#include "world/connection.h"
#include "world/tract.h"
#include "world/tract_queries.h"

namespace tl {
namespace {

constexpr int kCornerCount = 4;
constexpr int kStartTractRichness = 1000;
constexpr int kBossDifficultyMultiplierMax = 7;
constexpr int kCorridorTries = 4;

// How many tracts in from its corner a lone person starts, so that there is land on every side.
int StartInset(int mapSize) {
    // On a map of 5 the lone person starts one tract in from the corner, from 6 on two, and on 3
    // or fewer in the corner itself.
    if (mapSize <= 3) return 0;
    return mapSize <= 5 ? 1 : 2;
}

int LeastBossDistance(int mapSize) {
    if (mapSize > 3) return mapSize * kTractPitch / 2;
    // On a map of 3 the start is in a corner. A tract two steps along the edge is 2 pitches away
    // and too near for 2.1, while one step across and two up is about 2.24 and will do. Smaller
    // maps set no distance.
    return mapSize == 3 ? kTractPitch * 2100 / 1000 : 0;
}

void Introduce(Tract& tract, Tract& neighbour, const RectInt& corridorHalf, const RectInt& entry) {
    // The four lists run in parallel: the same index means the same neighbour in each, so they
    // must grow together.
    tract.connectedTracts.push_back(&neighbour);
    tract.connectedTractDirections.push_back(PointDirection(tract.currentPos, neighbour.currentPos));
    tract.connectedTractRects.push_back(corridorHalf);
    tract.connectedTractNarrowRects.push_back(entry);
}

}  // namespace

void GenerateMap::GenerationProcess() {
    CreateGrid();
    // The boss is placed by its distance from the first start, and the wild tracts are those that
    // are neither a start nor the boss's, so these three steps cannot change places.
    ChooseStartTracts();
    ChooseBossTract();
    ShapeWildTracts();
    for (Tract* tract : general_.tracts) CreateConnections(*tract);
    ConfigureConnectionsForAllTracts();
    for (Player* player : general_.players) {
        // Players without a start tract get no things.
        if (player->startTract) CreateActivePlayersStartingThings(*player);
    }
    // The graph reads the corridors, so it is built after they are configured. The listener is
    // told last and finds the map complete.
    general_.aStar.Reset();
    general_.listener.OnMapGenerated();
}

bool GenerateMap::ValidatePathing() {
    // One origin is enough, because corridors are linked both ways: if the first tract reaches all
    // others, they all reach each other. Penalties for foreign land only delay the search and do
    // not make a tract count as cut off.
    const Tract* first = general_.tracts[0];
    return std::ranges::all_of(general_.tracts, [&](const Tract* tract) {
        return tract == first || !general_.aStar.Search(first->currentPos, tract->currentPos, FirstContender()).empty();
    });
}

// The map is laid out around this slot on every peer, whichever one the peer plays.
Player& GenerateMap::FirstContender() const {
    return *general_.players[kFirstPlayerIdThatsHumanOrAI];
}

Tract& GenerateMap::CreateTract(int id, V2Int centre, const TerrainType& terrainType, int difficulty, int richness) {
    Tract& tract = general_.tracts.Add(general_, id, centre, terrainType, difficulty, richness);
    // Dividing by the pitch gives back the column and row from which CreateGrid made the centre.
    const V2Int cell = centre / kTractPitch;
    general_.tractsGrid[cell.x][cell.y] = &tract;
    return tract;
}

void GenerateMap::CreateGrid() {
    const TerrainType& forest = general_.content.terrainTypes[terrain::SunnyForest];
    for (int column = 0; column < general_.mapSize; ++column) {
        for (int row = 0; row < general_.mapSize; ++row) {
            // On a map of 5, column 2 and row 3 give id 13, which is also the tract's place in the
            // list, as the path graph requires. Terrain, difficulty and richness are only first
            // values that later steps replace where they need to.
            CreateTract(column * general_.mapSize + row, V2Int{column, row} * kTractPitch, forest,
                        kTractBaseRichnessMin, kTractBaseRichnessMin);
        }
    }
}

// The corners run lower left, lower right, upper left, upper right.
Tract& GenerateMap::CornerTract(int corner, int inset) const {
    // On a map of 5 with an inset of 1, corner 2 is even and in the upper half, so it is the tract
    // at 1, 3.
    const int farSide = general_.mapSize - 1 - inset;
    return *general_.tractsGrid[corner % 2 == 0 ? inset : farSide][corner / 2 == 0 ? inset : farSide];
}

void GenerateMap::ChooseStartTracts() {
    const int firstCorner = general_.rnd.Range(0, kCornerCount);
    // In a network game everyone starts in a corner, so that the first slot has no better place
    // than the rest.
    SetStartTract(FirstContender(),
                  CornerTract(firstCorner, general_.isNetworkGame ? 0 : StartInset(general_.mapSize)));

    std::vector<Tract*> otherCorners;
    for (int corner = 0; corner < kCornerCount; ++corner) {
        // The others start right in their corners, even when the lone person starts further in.
        if (corner != firstCorner) otherCorners.push_back(&CornerTract(corner, 0));
    }
    general_.ListTractShuffledDeterministic(otherCorners);

    // There are never more factions than corners.
    static_assert(kMaxPlayers - kPassivePlayersNr <= kCornerCount);
    auto nextCorner = otherCorners.begin();
    for (Player* player : general_.players) {
        // The iterator is not tested against the end; the assertion above is what keeps it in
        // range. Players that cannot discover get no start tract.
        if (player->canDiscover && player != &FirstContender()) SetStartTract(*player, **nextCorner++);
    }
}

void GenerateMap::SetStartTract(Player& player, Tract& tract) {
    player.startTract = &tract;
    general_.startPositions[player.id] = tract.currentPos;
    tract.richness = kStartTractRichness;
    tract.ChangeTerrain(general_.content.terrainTypes[player.race->startTerrainTypeId]);
}

void GenerateMap::ChooseBossTract() {
    // Cleared first, because ShapeWildTracts compares every tract with it in every mode.
    general_.bossTract = nullptr;
    if (general_.gameMode->id != mode::MonsterHunt) return;

    Tract& lair = DrawBossTract();
    general_.bossTract = &lair;
    // The boss is as strong wherever it lives: its tract counts as two fifths of the map away.
    const int multiplier = std::min(kBossDifficultyMultiplierMax, 3 * general_.mapSize);
    // The multiplier is 6 on a map of 2 and reaches its limit of 7 from 3 on, where 3 * 3 is cut
    // down. On a map of 5 the distance passed on is 2 pitches.
    lair.difficulty = multiplier * GetDifficulty(general_.mapSize * kTractPitch * 400 / 1000);
    const MonsterHuntType* hunt = general_.selectedMonsterHuntType;
    if (hunt && hunt->terrainType) lair.ChangeTerrain(*hunt->terrainType);
}

Tract& GenerateMap::DrawBossTract() {
    const V2Int home = FirstContender().startTract->currentPos;
    // Allows 100 draws per tract, 2500 on a map of 5, so the loop ends even if no tract is far
    // enough.
    for (int tries = general_.mapSize * general_.mapSize * 100; tries > 0; --tries) {
        Tract& tract = *PickDeterministic(general_.tracts.All(), general_.rnd);
        const bool isFarEnough = V2Int::ExactDistance(tract.currentPos, home) >= LeastBossDistance(general_.mapSize);
        if (isFarEnough && !general_.IsAPlayersStartTract(tract)) return tract;
    }
    general_.log.Info("Failed to find tract for boss. Victory: total cleanup");
    // Without a fitting lair the match is won by conquest instead. The caller still needs a tract,
    // so one is drawn without either test.
    general_.victoryCondition = VictoryCondition::Conquest;
    return *PickDeterministic(general_.tracts.All(), general_.rnd);
}

void GenerateMap::ShapeWildTracts() {
    for (Tract* tract : general_.tracts) {
        // Start tracts and the boss's tract keep the values they were given before.
        if (general_.IsAPlayersStartTract(*tract) || tract == general_.bossTract) continue;
        tract->difficulty = GetDifficulty(general_.DistanceToClosestHumanPlayerStartTract(tract->currentPos));
        // Richer land lies where it is more dangerous, with a floor for the mild tracts. The
        // terrain depends on the difficulty too, so that has to be set first.
        tract->richness = std::max(tract->difficulty, kTractBaseRichnessMin);
        tract->ChangeTerrain(GetRandomTerrainType(tract->difficulty));
    }
}

// Beyond a start's direct neighbours, danger grows with the square of the distance.
int GenerateMap::GetDifficulty(int distance) const {
    // Counts whole tract radii. With general_.difficulty at 1000, 4 steps beyond the neighbours
    // give 9 * 16 + 20 = 164, and 2 steps among them give 9 * 2 + 20 = 38, unless the minimum is
    // higher.
    const int steps = distance / kTractRadius;
    const int growth = distance > kTractPitch + kHalfConnectionLength ? steps * steps : steps;
    return general_.difficulty * std::max(kTractBaseDifficultyMin, 9 * growth + 20) / 1000;
}

const TerrainType& GenerateMap::GetRandomTerrainType(int difficulty) {
    std::vector<const TerrainType*> candidates;
    for (const TerrainType& terrain : general_.content.terrainTypes) candidates.push_back(&terrain);
    while (!candidates.empty()) {
        const TerrainType* terrain = PickDeterministic(candidates, general_.rnd);
        // A rarity of up to 1000 always passes, and 4000 passes one time in four. Terrains kept
        // for the boss are turned down before the draw, so they use up no random number.
        if (!terrain->onlyBossTracts && general_.rnd.Range(0, terrain->rarity) < 1000 &&
            difficulty >= terrain->minTractDifficultyToSpawnIn) {
            return *terrain;
        }
        // Each terrain gets one chance, so the loop ends at the latest when all have been turned
        // down, and the forest steps in.
        std::erase(candidates, terrain);
    }
    general_.log.Info("Failed to find terrain type. Difficutly : {}", difficulty);
    return general_.content.terrainTypes[terrain::SunnyForest];
}

// The more corridors a tract has, the sooner it stops digging; a start tract never does. Picking a neighbour that is
// joined already wastes a try.
void GenerateMap::CreateConnections(Tract& tract) {
    std::vector<Tract*> candidates = general_.tracts.All();
    std::erase_if(candidates, [&](const Tract* other) { return !AreNeighbours(tract, *other); });
    for (int tries = 0; tries < kCorridorTries && !candidates.empty(); ++tries) {
        const int corridors = ConnectionsWithTract(tract);
        // With one corridor the draw is 0 or 1 and digging goes on; with two it stops one time in
        // four, with three half the time. The draw comes before the test for a start tract, so
        // start tracts use up a number too.
        if (general_.rnd.Range(0, 2 * corridors) >= 3 && !general_.IsAPlayersStartTract(tract)) return;
        Tract* neighbour = PickDeterministic(candidates, general_.rnd);
        if (!ValidForNewConnection(tract, *neighbour)) continue;
        CreateConnection(tract, *neighbour);
        std::erase(candidates, neighbour);
    }
}

int GenerateMap::ConnectionsWithTract(const Tract& tract) const {
    // Includes the corridors that neighbours have dug to this tract.
    return static_cast<int>(std::ranges::count_if(
        general_.connections, [&](const Connection* corridor) { return corridor->ConnectionHasTract(tract); }));
}

Connection& GenerateMap::CreateConnection(Tract& tract1, Tract& tract2) {
    // The match's list holds the corridor, and both tracts point to that same object.
    Connection& connection = general_.connections.Add(tract1, tract2);
    tract1.connections.push_back(&connection);
    tract2.connections.push_back(&connection);
    return connection;
}

void GenerateMap::ConfigureConnectionsForAllTracts() {
    for (const Connection* corridor : general_.connections) {
        // Each corridor is entered twice, and each tract gets the half on its own side.
        // Reservations are reset only when every tract knows all its neighbours.
        Introduce(*corridor->tract1, *corridor->tract2, corridor->rectC1, corridor->rectC1Narrow);
        Introduce(*corridor->tract2, *corridor->tract1, corridor->rectC2, corridor->rectC2Narrow);
    }
    for (Tract* tract : general_.tracts) tract->ResetReservations();
}

void GenerateMap::CreateActivePlayersStartingThings(Player& player) {
    Tract& home = *player.startTract;
    const Race& race = *player.race;
    for (const ThingPack& pack : race.startThings) {
        // The upper end of Range is never drawn, hence the + 1: a pack of 2 to 4 asks for 2 up to
        // 5.
        const int count = general_.rnd.Range(pack.countMin, pack.countMax + 1);
        for (int i = 0; i < count; ++i) general_.factory.CreateThing(home.currentPos, *pack.thingType, home, player);
    }
    // A copy, so that striking out the seasonal types leaves the race's own list as it is.
    ThingType::List recruits = race.startsWithRandomRecruitsFromList;
    // The peers' calendars need not agree.
    if (general_.isNetworkGame) std::erase_if(recruits, [](const ThingType* type) { return type->season.has_value(); });
    // A drawn type stays in the list, so the same recruit can come more than once. An empty list
    // gives none.
    for (int i = 0; i < race.startsWithRandomRecruitsCount && !recruits.empty(); ++i) {
        const ThingType& recruit = *PickDeterministic(recruits, general_.rnd);
        general_.factory.CreateThing(home.currentPos, recruit, home, player);
    }
    // Ownership is refreshed once the things are there, and existing walls are taken away before
    // the wooden ones go up.
    home.RefreshOwnerAndTheAIValue(player);
    home.RemoveHostiles(player);
    home.RemoveWalls();
    home.CreateWallsAndReplaceLowerValueWalls(player, general_.content.thingTypes[kind::WoodWall]);
}

}  // namespace tl
