/*
 * Scatters decoration over a tract in six batches, from large gaps between props to none. Each
 * batch picks a type and sprite at random, looks for a free spot and appends the result to props.
 * The draws come from general_.rnd, so changing their number or order changes the layout that a
 * seed yields.
 */
#include <algorithm>

#include "content/prop_type.h"
#include "content/terrain_type.h"
#include "core/general.h"
#include "core/shuffle.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kTractEdgePadding = 1000;
constexpr int kMostPositionsTested = 200;

// The gap that the props of one batch keep between them.
constexpr int kFarApart = 3000;
constexpr int kApart = 2500;
constexpr int kClose = 500;
constexpr int kTouching = 0;

}  // namespace

void Tract::CreateProps() {
    RandomMT& rnd = general_.rnd;
    const TerrainType& terrain = *terrainType;
    CreateFromListOfProps(terrain.propTypesSpot, rnd.Range(0, 4), kFarApart);
    // Range leaves out its upper end, hence the + 1 to make the maximum reachable.
    CreateFromListOfProps(terrain.propTypesRare, rnd.Range(0, terrain.rarePropsMax + 1), kApart);
    CreateFromListOfProps(terrain.propTypesRareStanding,
                          rnd.Range(terrain.rareStandingPropsMin, terrain.rareStandingPropsMax + 1), kApart);
    CreateFromListOfProps(terrain.propTypesCommon, 18, kApart);
    CreateFromListOfProps(terrain.propTypesCommonStanding, 14, kClose);
    CreateFromListOfProps(terrain.propTypesUltraCommon, 40, kTouching);
}

void Tract::CreateFromListOfProps(const std::vector<const PropType*>& propTypes, int count, int otherPropPadding) {
    if (propTypes.empty()) return;
    // Spacing is checked from this index on, so props of different batches may overlap.
    const std::size_t batchStart = props.size();
    for (int i = 0; i < count; ++i) {
        const PropType& type = *PickDeterministic(propTypes, general_.rnd);
        if (type.radiuses.empty()) continue;
        const int spriteIndex = general_.rnd.Range(0, static_cast<int>(type.radiuses.size()));
        // The span is made anew on each pass because push_back may move the storage of props.
        const auto pos =
            FindRoomForProp(std::span(props).subspan(batchStart), type.radiuses[spriteIndex], otherPropPadding);
        if (!pos) return;
        props.push_back({&type, spriteIndex, *pos});
    }
}

std::optional<V2Int> Tract::FindRoomForProp(std::span<const Prop> batch, int radius, int otherPropPadding) {
    V2Int pos = RandomPosInThisTractDeterministic(kTractEdgePadding + radius);
    const auto isTooClose = [&](const Prop& other) {
        // With a padding of 2500, radii of 300 and 200 keep the two centres about 3000 apart.
        return V2Int::IsWithin(other.currentPos, pos,
                               other.propType->radiuses[other.spriteIndex] + otherPropPadding + radius);
    };
    for (int tested = 0; tested < kMostPositionsTested; ++tested) {
        if (std::ranges::none_of(batch, isTooClose)) return pos;
        pos = RandomPosInThisTractDeterministic(kTractEdgePadding + radius);
    }
    // The caller ends its batch here, so a crowded tract gets fewer props than asked for.
    return std::nullopt;
}

}  // namespace tl
