/*
 * Draws the map's tracts from back to front by giving each picture a layer and a depth, and finds
 * the flag under a point. Draw passes over tracts out of the camera's reach, puts a single mark
 * for undiscovered ones, and otherwise adds island, clouds, props and flag. Nothing is stored
 * between frames but the hovered flag, which is set from outside and dropped when the match is
 * cleared. The drawn cloth and the test in FlagAt share one offset, so they must change together.
 */
#include "view/tract_views.h"

#include <array>

#include "content/prop_type.h"
#include "content/terrain_type.h"
#include "core/general.h"
#include "view/colors.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/pictures.h"
#include "view/view_frame.h"

namespace tl {
namespace {

// From a tract's centre to the middle of each picture, in world units.
constexpr Vec2 kBase{0, -3.4F};
constexpr Vec2 kBridgeRight{4.81F, 0};
constexpr Vec2 kBridgeRightBase{4.81F, -1.4F};
constexpr Vec2 kBridgeUp{0, 3.58F};
constexpr Vec2 kBridgeDownBase{0, -4.32F};
constexpr std::array<Vec2, 2> kClouds{{{-5.2F, -4.4F}, {5, 4}}};

// The flag is drawn large enough to fly above the trees that grow round it.
constexpr Vec2 kFlagScale{1.4F, 1.4F};
constexpr Vec2 kCloth = Vec2{0.42F, 1.28F} * kFlagScale;
constexpr Vec2 kClothSize = Vec2{0.88F, 0.7F} * kFlagScale;

// How far any of them reaches.
constexpr int kIslandReach = kTractSizeInNodes;

// The order is from back to front within one island, and the count at the end sets how far apart
// the rows lie.
enum IslandPart { Base, BridgeBase, Disc, Detail, IslandPartCount };

// A nearer row of islands covers the rock that hangs from the row behind it.
Depth DepthOf(const Tract& tract, IslandPart part) {
    // A tract at y 0 has depths 0 to 3. One row nearer, at y -kTractPitch, has 4 to 7, so even its
    // base covers the whole island behind. The division has to come first, as it gives the whole
    // row number.
    return {layer::Islands, part - tract.currentPos.y / kTractPitch * IslandPartCount};
}

bool IsVisibleToCamera(const Tract& tract, const RectInt& rect) {
    // The view is grown on all sides, because a tract whose centre is off the screen can still
    // reach into it.
    return RectInt{rect.x - kIslandReach, rect.y - kIslandReach, rect.width + 2 * kIslandReach,
                   rect.height + 2 * kIslandReach}
        .Contains(tract.currentPos);
}

}  // namespace

void TractViews::Draw(const ViewFrame& frame) const {
    for (const Tract* tract : general_.tracts) {
        if (!IsVisibleToCamera(*tract, frame.visibleRect)) continue;
        if (!tract->isVisible) {
            frame.world.Add(pictures_.notDiscoveredMark,
                            {.position = MapToWorld(tract->currentPos), .depth = DepthOf(*tract, Disc)});
            continue;
        }
        DrawIsland(frame, *tract);
        DrawClouds(frame, *tract);
        DrawProps(frame, *tract);
        DrawFlag(frame, *tract);
    }
}

void TractViews::DrawIsland(const ViewFrame& frame, const Tract& tract) const {
    const TerrainSprites& look = pictures_.terrains[tract.terrainType->id];
    // The mirror turns both the offset and the picture, so one drawing serves two opposite sides:
    // the right bridge at 4.81 lands at -4.81 for the left.
    const auto place = [&](const Sprite& sprite, Vec2 offset, Depth depth, Vec2 mirror = {1, 1}) {
        frame.world.Add(sprite,
                        {.position = MapToWorld(tract.currentPos) + offset * mirror, .depth = depth, .scale = mirror});
    };
    place(look.base, kBase, DepthOf(tract, Base));
    place(look.disc, {}, DepthOf(tract, Disc));
    place(look.tractDetail, {}, DepthOf(tract, Detail));

    for (const int side : tract.connectedTractDirections) {
        const Vec2 mirror{side == direction::Left ? -1.0F : 1.0F, side == direction::Down ? -1.0F : 1.0F};
        if (side == direction::Left || side == direction::Right) {
            place(look.bridgeRightBase, kBridgeRightBase, DepthOf(tract, BridgeBase), mirror);
            place(look.bridgeRight, kBridgeRight, {layer::Bridges}, mirror);
        } else {
            // The lower bridge has a base of its own that is not mirrored, and the upper one is
            // drawn without a base.
            if (side == direction::Down) place(look.bridgeDownBase, kBridgeDownBase, DepthOf(tract, BridgeBase));
            place(look.bridgeUp, kBridgeUp, {layer::Bridges}, mirror);
        }
    }
}

void TractViews::DrawClouds(const ViewFrame& frame, const Tract& tract) const {
    // Without this test for an empty list, the remainder below would divide by zero.
    if (!frame.hasFullDetail || pictures_.clouds.empty()) return;
    // The numbers follow from the tract's id, so a cloud keeps its picture and its drift from
    // frame to frame. Tract 2 has clouds 7 and 8, which with four pictures are pictures 3 and 0.
    int number = tract.id * 3;
    for (const Vec2 offset : kClouds) {
        ++number;
        const Vec2 drift{0.45F * frame.Wave(23'000, number * 4100), 0.08F * frame.Wave(9000, number * 1700)};
        frame.world.Add(pictures_.clouds[number % pictures_.clouds.size()],
                        {.position = MapToWorld(tract.currentPos) + offset + drift, .depth = {layer::Clouds}});
    }
}

void TractViews::DrawProps(const ViewFrame& frame, const Tract& tract) const {
    for (const Prop& prop : tract.props) {
        const PropType& type = *prop.propType;
        const std::vector<Sprite>& sprites = pictures_.props[type.id];
        // A prop whose index lies past the loaded pictures is left out.
        if (prop.spriteIndex >= std::ssize(sprites)) continue;

        const Vec2 position = MapToWorld(prop.currentPos);
        Depth depth{type.category == PropCategory::Spot ? layer::Spots : layer::FlatProps};
        // A standing prop is sorted among the things by its place, brought nearer by half its size
        // in y, so that its front edge counts rather than its middle.
        if (type.IsStanding()) depth = StandingAt(position.y, type.dimensions[prop.spriteIndex].y / 2);
        frame.world.Add(sprites[prop.spriteIndex], {.position = position, .depth = depth});
    }
}

void TractViews::DrawFlag(const ViewFrame& frame, const Tract& tract) const {
    const Vec2 foot = MapToWorld(tract.currentPos);
    const bool inWater = tract.terrainType->isWater;
    if (!inWater) frame.world.Add(pictures_.shadowUnit, {.position = foot + kGroundLift, .depth = {layer::Shadows}});
    // The -1 sets the pole just behind the cloth, which stands at the same foot.
    frame.world.Add(inWater ? pictures_.flagPoleWater : pictures_.flagPole,
                    {.position = foot, .depth = StandingAt(foot.y, -1), .scale = kFlagScale});
    // The id shifts the animation, so that flags do not wave in step. The tint needs the owner of
    // each visible tract to be set.
    frame.world.Add(pictures_.flag.FrameAt(frame.time + tract.id * 330),
                    {.position = foot + kCloth,
                     .depth = StandingAt(foot.y),
                     .scale = kFlagScale,
                     .tint = &tract == hoveredFlag ? kBlack : kPlayerColors[tract.owner->id].opaque});
}

// The point is compared in world units with the cloth alone, so neither the pole nor the ground at
// its foot counts. Null means that no visible tract has its flag there.
Tract* TractViews::FlagAt(V2Int point) const {
    for (Tract* tract : general_.tracts) {
        const Rect cloth = Rect::Around(MapToWorld(tract->currentPos) + kCloth, kClothSize);
        if (tract->isVisible && cloth.Contains(MapToWorld(point))) return tract;
    }
    return nullptr;
}

}  // namespace tl
