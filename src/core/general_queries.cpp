/*
 * Answers questions about where tracts and players are, and holds the two counters that share
 * things out between 0 and 1. Point lookups go through the grid and look at one cell, while the
 * closest-tract searches walk a whole list. Several lookups return null when nothing fits, so
 * callers have to test the result.
 */
#include <algorithm>

#include "core/general.h"
#include "platform/log.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kFartherThanAnyTract = 9999999;

// Truncation puts the first pitch below the map's edge into cell 0 as well.
std::int64_t CellOf(int coordinate) {
    // Widened to 64 bits so that adding half a pitch cannot overflow near the largest int. If the
    // pitch were 100, 49 would give cell 0 and 50 cell 1.
    return (std::int64_t{coordinate} + kTractPitch / 2) / kTractPitch;
}

}  // namespace

int Splitters::EvenlySplitZeroOrOne() {
    lastOddOrEven = 1 - lastOddOrEven;
    return lastOddOrEven;
}

// Gives two ones for each zero. With both counters at 0 the results run 1, 1, 0, 1, 1, 0: a zero
// is due once the ones, halved and rounded down, outnumber the zeros.
int Splitters::UnEvenlySplitZeroOrOne() {
    const bool zeroIsDue = unEvenZeros < unEvenOnes / 2;
    ++(zeroIsDue ? unEvenZeros : unEvenOnes);
    return zeroIsDue ? 0 : 1;
}

Tract* General::TractWithPointGridOnly(V2Int point) const {
    const std::int64_t column = CellOf(point.x);
    const std::int64_t row = CellOf(point.y);
    if (column < 0 || row < 0 || column >= kGridSize || row >= kGridSize) return nullptr;
    return tractsGrid[column][row];
}

// Padding is tested only against the tract in the point's own cell; a neighbour is not tried.
Tract* General::TractWithPoint(V2Int point, int padding) const {
    Tract* tract = TractWithPointGridOnly(point);
    return tract && tract->PointIsInTract(point, padding) ? tract : nullptr;
}

Tract& General::ClosestTractToPoint(V2Int point) const {
    Tract* closest = ClosestTractToPointFromTractList(point, tracts.All());
    // The fallback to the first tract lets this return a reference, but it needs at least one
    // tract to exist.
    return closest ? *closest : *tracts[0];
}

Tract* ClosestTractToPointFromTractList(V2Int point, std::span<Tract* const> tracts, const Player* owner) {
    Tract* closest = nullptr;
    int best = kFartherThanAnyTract;
    for (Tract* tract : tracts) {
        if (owner && tract->owner != owner) continue;
        const int distance = V2Int::ExactDistance(tract->currentPos, point);
        // Strictly less, so of two tracts equally far away the earlier in the list wins.
        if (distance < best) {
            best = distance;
            closest = tract;
        }
    }
    return closest;
}

bool General::IsAPlayersStartTract(const Tract& tract) const {
    return std::ranges::count(players.All(), &tract, &Player::startTract) > 0;
}

// Players are filtered by id alone; isHumanPlayer plays no part. If nobody qualifies, the result
// is 9999999.
int General::DistanceToClosestHumanPlayerStartTract(V2Int point) const {
    int best = kFartherThanAnyTract;
    for (const Player* player : players) {
        if (player->id < kFirstPlayerIdThatsHumanOrAI) continue;
        if (player->startTract) {
            best = std::min(best, V2Int::ExactDistance(point, player->startTract->currentPos));
        } else {
            log.Warning("Player {} starttract null, checkind distance to closet player start tract", player->id);
        }
    }
    return best;
}

Player* General::PlayerWithNetId(int netId) {
    const auto found = std::ranges::find(players.All(), netId, &Player::netPlayerNetid);
    if (found != players.end()) return *found;
    listener.OnNetworkLog("Playerwithnetid null");
    return nullptr;
}

void General::DiscoverAll() {
    for (Tract* tract : tracts) tract->Discover(true);
}

}  // namespace tl
