#pragma once

#include <array>
#include <span>
#include <vector>

#include "geometry/v2int.h"
#include "world/tract_area.h"
#include "world/waypoint.h"

namespace tl {

class General;
class Player;
class Tract;
struct WallPoint;

// Plans walks across tracts, over a graph with a node just inside and one just outside each corridor's wall point.
class AStar {
public:
    explicit AStar(General& general) : general_(general) {}

    // Rebuilds the graph from the match's tracts and corridors.
    void Reset();

    // The waypoints up to and including the target, valid until the next search; empty when there is no way.
    std::span<const Waypoint> Search(V2Int start, V2Int target, const Player& player);

private:
    static constexpr int kNoNode = Waypoint::kNoNode;

    struct Link {
        int to;
        float distanceOurSide;
        float distanceTheirSide;
    };

    enum class Listed { Not, Open, Closed };

    struct APoint {
        V2Int currentPos;
        Tract* tract = nullptr;
        const WallPoint* wallPoint = nullptr;
        std::vector<Link> links;

        Listed listed = Listed::Not;
        float aStarF = 0;
        float aStarG = 0;
        float aStarH = 0;
        int aStarParent = kNoNode;
    };

    // The two nodes of one wall point.
    struct Gate {
        int inner = kNoNode;
        int outer = kNoNode;
    };

    // The start and the target of the running search follow the graph's own nodes.
    int StartNode() const { return aPointCount_; }
    int TargetNode() const { return aPointCount_ + 1; }

    int AddNode(V2Int pos, const WallPoint& wallPoint);
    Gate GateOf(const WallPoint& wallPoint) const;
    void AddNeighbour(int from, int to, float ourShare);
    void LinkToInnerNodes(int from);
    void LinkAcrossCorridor(int from, const WallPoint& wallPoint);
    void PlaceEndPoint(int node, V2Int pos, Tract& tract);

    bool ReachTarget(const Player& player);
    int BestOpenListPoint();
    void Expand(int node, const Player& player);
    float Heuristic(const APoint& point, const Player& player) const;
    float CostBetweenPoints(const APoint& from, const Link& link, const Player& player) const;
    void WalkBack();
    void CleanStartAndTargetPoints();

    General& general_;
    std::vector<APoint> aPoints_;
    int aPointCount_ = 0;
    std::vector<std::array<Gate, kDirectionCount>> gatesByTract_;
    std::vector<int> openList_;
    std::vector<Waypoint> path_;
};

}  // namespace tl
