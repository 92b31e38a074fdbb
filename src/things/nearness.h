#pragma once

#include <vector>

#include "content/tuning.h"
#include "things/hit.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

// What things are ranked by when the nearest is wanted: the squared distance in steps of 100.
inline int Remoteness(const Thing& from, const Thing& to) {
    return V2Int::SqrMagnitude(from.currentPos, to.currentPos, 100);
}

// The first of the nearest things in the seeker's tract that are wanted, if any is.
template <typename Wanted>
Thing* NearestInTract(const Thing& seeker, Wanted isWanted) {
    Thing* nearest = nullptr;
    for (Thing* thing : seeker.tract->things) {
        if (isWanted(*thing) && (!nearest || Remoteness(seeker, *thing) < Remoteness(seeker, *nearest)))
            nearest = thing;
    }
    return nearest;
}

// The wanted things within `radius` of a point: those of the tract, then those of each tract connected to it.
template <typename Wanted>
std::vector<Target> TargetsAround(const Tract& tract, V2Int centre, int radius, Wanted isWanted) {
    // Nothing stands this far from the centre of its tract, not even in the corner of a corridor.
    constexpr int kBeyondAnyRim = (kTractPitch + kConnectionWidth) / 2;
    std::vector<Target> targets;
    const auto collectFrom = [&](const Tract& source) {
        for (Thing* thing : source.things) {
            if (!V2Int::IsWithin(centre, thing->currentPos, radius) || !isWanted(*thing)) continue;
            targets.push_back({thing, V2Int::Distance(centre, thing->currentPos)});
        }
    };
    collectFrom(tract);
    for (const Tract* neighbour : tract.connectedTracts) {
        if (V2Int::IsWithin(centre, neighbour->currentPos, radius + kBeyondAnyRim)) collectFrom(*neighbour);
    }
    return targets;
}

}  // namespace tl
