/*
 * Finds walks between tracts with A* over a graph of wall point nodes. Reset builds the nodes and
 * their lasting links and must run before the first Search. Each Search hooks its start and target
 * into two spare slots behind those nodes, lets ReachTarget score the graph, has WalkBack collect
 * the waypoints in path_, and then unhooks the target. All of this works in shared members, so one
 * search has to end before the next begins.
 */
#include "world/a_star.h"

#include <algorithm>
#include <cstdlib>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "core/map_math.h"
#include "platform/log.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {
namespace {

// How much of a link lies in the tract where it begins.
constexpr float kAllOurs = 1.0F;
constexpr float kHalfOurs = 0.5F;

constexpr int kStronglyHeld = 31;
constexpr float kForeignTractPenalty = 10000;
constexpr float kStrongholdPenalty = 70000;

float TerrainCost(float distance, const TerrainType& terrain) {
    // A factor of 1000 leaves the distance as it is: 400 at a factor of 1500 costs 600.
    const int factor = terrain.isGround ? terrain.nativeSpeedFactor : terrain.penaltySpeedFactor;
    return distance * static_cast<float>(factor) / 1000;
}

// A person's things keep to home ground; the computer's only go around a strong garrison that they are not sent to.
float TrespassPenalty(const Tract& tract, const Tract& targetTract, const Player& player) {
    // The order matters: home ground is free for everyone, a person pays for any other tract, even
    // the one aimed at, and the computer pays only for a value of 31 or more on the way.
    if (tract.owner == &player) return 0;
    if (player.isHumanPlayer) return kForeignTractPenalty;
    return tract.ownerCombinedAIValue >= kStronglyHeld && &tract != &targetTract ? kStrongholdPenalty : 0;
}

}  // namespace

void AStar::Reset() {
    aPoints_.clear();
    // Tract ids serve as indices here, so they must run from 0 without gaps.
    gatesByTract_.assign(general_.tracts.size(), {});
    for (const Tract* tract : general_.tracts) {
        for (const WallPoint& wallPoint : tract->wallPoints) {
            if (!wallPoint.HasConnection()) continue;
            Gate& gate = gatesByTract_[tract->id][wallPoint.tractAreaToSplit];
            gate.inner = AddNode(wallPoint.attackPointInside, wallPoint);
            gate.outer = AddNode(wallPoint.attackPointOutside, wallPoint);
        }
    }
    aPointCount_ = static_cast<int>(aPoints_.size());

    // Linking needs a second pass, because a link across a corridor names a node of the neighbour,
    // which must have its index by then.
    for (int node = 0; node < aPointCount_; ++node) {
        const WallPoint& wallPoint = *aPoints_[node].wallPoint;
        const Gate gate = GateOf(wallPoint);
        if (node == gate.inner) {
            AddNeighbour(node, gate.outer, kAllOurs);
            LinkToInnerNodes(node);
        } else {
            AddNeighbour(node, gate.inner, kAllOurs);
            LinkAcrossCorridor(node, wallPoint);
        }
    }
    // Adds the slots for start and target: with 24 graph nodes they are 24 and 25, and the vector
    // holds 26. It keeps that size until the next Reset, so references into it hold during a
    // search.
    aPoints_.resize(TargetNode() + 1);
}

int AStar::AddNode(V2Int pos, const WallPoint& wallPoint) {
    aPoints_.push_back({.currentPos = pos, .tract = wallPoint.tract, .wallPoint = &wallPoint});
    return static_cast<int>(aPoints_.size()) - 1;
}

AStar::Gate AStar::GateOf(const WallPoint& wallPoint) const {
    return gatesByTract_[wallPoint.tract->id][wallPoint.tractAreaToSplit];
}

// The link runs one way only; the other node adds its own. A distance of 3000 with kHalfOurs is
// stored as 1500 and 1500, with kAllOurs as 3000 and 0.
void AStar::AddNeighbour(int from, int to, float ourShare) {
    const auto distance = static_cast<float>(V2Int::Distance(aPoints_[from].currentPos, aPoints_[to].currentPos));
    aPoints_[from].links.push_back({to, distance * ourShare, distance * (1 - ourShare)});
}

void AStar::LinkToInnerNodes(int from) {
    for (const Gate& gate : gatesByTract_[aPoints_[from].tract->id]) {
        // Sides without a corridor still hold kNoNode, and a node must not link to itself.
        if (gate.inner != kNoNode && gate.inner != from) AddNeighbour(from, gate.inner, kAllOurs);
    }
}

void AStar::LinkAcrossCorridor(int from, const WallPoint& wallPoint) {
    const int side = wallPoint.tractAreaToSplit;
    // Callers make sure that the wall point has a corridor, so there is a neighbour on this side.
    // Its wallPoints are indexed by direction.
    const Tract& neighbour = *wallPoint.tract->ConnectedTractInDirection(side);
    AddNeighbour(from, GateOf(neighbour.wallPoints[OppositeDirection(side, general_.log)]).outer, kHalfOurs);
}

void AStar::PlaceEndPoint(int node, V2Int pos, Tract& tract) {
    APoint& point = aPoints_[node];
    point.currentPos = pos;
    point.tract = &tract;
    // The slot still holds the links of the previous search. Its wallPoint stays null, which keeps
    // end points out of the wall charge in CostBetweenPoints.
    point.links.clear();
    // From inside the disc all the tract's gates can be reached. A point in a corridor gets just
    // two links, to the outer nodes at its two ends.
    if (tract.PointIsInTractNoConnections(pos)) return LinkToInnerNodes(node);

    // Only the centre has no wall point toward it, and the centre is in the disc.
    const WallPoint& wallPoint = *tract.WallPointTowardsAPointOutsideOfTheInnerTract(pos);
    if (!wallPoint.HasConnection()) {
        general_.log.Error("P = null. ourWallpoint: {} attpointOutside: {}  tpoint: {}",
                           wallPoint.currentPos.ToStringCustom(), wallPoint.attackPointOutside.ToStringCustom(),
                           pos.ToStringCustom());
        // The end point stays without links, so the search finds no way and returns an empty path.
        return;
    }
    AddNeighbour(node, GateOf(wallPoint).outer, kAllOurs);
    LinkAcrossCorridor(node, wallPoint);
}

std::span<const Waypoint> AStar::Search(V2Int start, V2Int target, const Player& player) {
    path_.clear();
    Tract* startTract = general_.TractWithPoint(start);
    // A start outside all tracts is moved to the closest one, but a target outside them ends the
    // search with an empty path.
    if (!startTract) {
        general_.log.Warning("Astar startpoint tract null. point: {} ; {}", start.x, start.y);
        startTract = &general_.ClosestTractToPoint(start);
    }
    Tract* targetTract = general_.TractWithPoint(target);
    if (!targetTract) {
        general_.log.Warning("Astar targetpoint tract null. point: {} ; {}", target.x, target.y);
        return path_;
    }
    // Within one area the walk is straight and needs no graph. Two different areas of the same
    // tract still go through it, as start and target are never linked directly.
    if (startTract == targetTract && startTract->AreaWithPoint(start) == startTract->AreaWithPoint(target)) {
        path_.push_back({target});
        return path_;
    }

    PlaceEndPoint(StartNode(), start, *startTract);
    PlaceEndPoint(TargetNode(), target, *targetTract);
    // With the two sides swapped, the last leg inside the target's tract costs nothing.
    const std::vector<Link>& targetLinks = aPoints_[TargetNode()].links;
    for (const Link& link : targetLinks) {
        // A last leg of 800 within the target's tract becomes 0 on our side and 800 on theirs, and
        // CostBetweenPoints leaves out their side when both nodes share a tract.
        aPoints_[link.to].links.push_back({TargetNode(), link.distanceTheirSide, link.distanceOurSide});
    }
    if (ReachTarget(player)) WalkBack();
    // Has to run after a failed search too, or the links to the old target would stay in the
    // graph.
    CleanStartAndTargetPoints();
    return path_;
}

// The graph's own nodes lose their links to the target, so that the next search finds the graph as it was built.
void AStar::CleanStartAndTargetPoints() {
    // The link to the target was added last, so it is the one at the back. The target's own links
    // tell which nodes have one.
    for (const Link& link : aPoints_[TargetNode()].links) aPoints_[link.to].links.pop_back();
}

bool AStar::ReachTarget(const Player& player) {
    // Only this mark needs a reset: the scores of an unlisted node are written before they are
    // read. No link leads to the start, so its aStarG stays 0.
    for (APoint& point : aPoints_) point.listed = Listed::Not;
    openList_.assign(1, StartNode());

    // Each round closes one node and none is reopened, so 24 graph nodes need at most 26 of their
    // 48 rounds. Without graph nodes the loop never starts.
    int roundsLeft = 2 * aPointCount_;
    while (roundsLeft > 0) {
        --roundsLeft;
        const int best = BestOpenListPoint();
        if (best == TargetNode()) return true;
        Expand(best, player);
        if (openList_.empty()) {
            general_.log.Info("Didnt find path because openlist is empty");
            break;
        }
    }
    general_.log.Info("Astar didn't find path. Errortimer: {}", roundsLeft);
    return false;
}

// Of equally good nodes, the one that was opened first.
int AStar::BestOpenListPoint() {
    // The list must not be empty. Erasing keeps the order of the rest, on which the rule for ties
    // depends.
    const auto best = std::ranges::min_element(openList_, {}, [this](int node) { return aPoints_[node].aStarF; });
    const int node = *best;
    openList_.erase(best);
    aPoints_[node].listed = Listed::Closed;
    return node;
}

void AStar::Expand(int node, const Player& player) {
    const APoint& from = aPoints_[node];
    for (const Link& link : from.links) {
        APoint& to = aPoints_[link.to];
        if (to.listed == Listed::Closed) continue;
        const float cost = from.aStarG + CostBetweenPoints(from, link, player);
        if (to.listed == Listed::Not) {
            to.listed = Listed::Open;
            to.aStarH = Heuristic(to, player);
            openList_.push_back(link.to);
        } else if (to.aStarG <= cost) {
            // At equal cost the earlier parent stays.
            continue;
        }
        // An open node that is reached more cheaply needs no second entry, since openList_ holds
        // indices and the scores are looked up at each choice.
        to.aStarParent = node;
        to.aStarG = cost;
        to.aStarF = cost + to.aStarH;
    }
}

// The trespass penalty is part of the estimate, not of the cost so far. It puts a node off without
// forbidding it and does not add up along the way: an offset of 3000 and -1000 in a foreign tract
// gives a person 4000 + 10000.
float AStar::Heuristic(const APoint& point, const Player& player) const {
    const APoint& target = aPoints_[TargetNode()];
    const V2Int offset = point.currentPos - target.currentPos;
    return static_cast<float>(std::abs(offset.x) + std::abs(offset.y)) +
           TrespassPenalty(*point.tract, *target.tract, player);
}

float AStar::CostBetweenPoints(const APoint& from, const Link& link, const Player& player) const {
    const APoint& to = aPoints_[link.to];
    const TerrainType& ourTerrain = *from.tract->terrainType;
    const TerrainType& theirTerrain = *to.tract->terrainType;
    float cost = TerrainCost(link.distanceOurSide, ourTerrain);
    if (from.tract != to.tract) cost += TerrainCost(link.distanceTheirSide, theirTerrain);

    // Only the step between the two nodes of one gate passes through its wall. The wall is looked
    // up now, so walls can come and go without a rebuilt graph.
    if (from.wallPoint && from.wallPoint == to.wallPoint) {
        const Thing* wall = from.wallPoint->thing.Get();
        if (wall && wall->player != &player) cost += static_cast<float>(wall->thingType->pathFindingPenalty);
    }
    // One poisoned side is enough, and the wall charge is raised as well: 400 of ground and 600 of
    // wall become 1500.
    if (ourTerrain.poisonDuration > 0 || theirTerrain.poisonDuration > 0) cost += cost * 0.5F;
    return cost;
}

void AStar::WalkBack() {
    const APoint& start = aPoints_[StartNode()];
    const APoint& target = aPoints_[TargetNode()];
    path_.push_back({target.currentPos});
    // Graph nodes carry their index in the waypoint; the start and the target do not.
    for (int node = target.aStarParent; node != StartNode(); node = aPoints_[node].aStarParent) {
        path_.push_back({aPoints_[node].currentPos, node});
    }
    // A start in a corridor is left out, so the path then begins with the first gate node.
    if (start.tract->PointIsInTractNoConnections(start.currentPos)) path_.push_back({start.currentPos});
    std::ranges::reverse(path_);
}

}  // namespace tl
