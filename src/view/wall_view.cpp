/*
 * Draws the wall on one side of a tract, and tells whether a map point lies on such a wall. The
 * drawing is made of two wings and a gate, chosen by side and by whether the gate is open, then
 * posed round the tract's centre. The test does not use the pictures: it takes the wall's foot as
 * a quarter of a ring round the centre.
 */
#include "view/wall_view.h"

#include <cmath>

#include "view/depths.h"
#include "view/map_space.h"
#include "view/pictures.h"
#include "world/tract.h"

namespace tl {
namespace {

struct Piece {
    Sprite sprite;
    Vec2 offset;  // from the tract's centre to its middle, before mirroring
    int nearer;   // than the wall point, in hundredths of a world unit
    bool isMirrored = false;
};

struct Pieces {
    Piece wing;
    Piece otherWing;
    Piece gate;
};

Pieces PiecesOf(const WallSprites& sprites, int side, bool isOpen) {
    if (side == direction::Right || side == direction::Left) {
        const bool isLeft = side == direction::Left;
        // The upper wing lies 3.5 world units behind the wall point and the lower one 3.84 in
        // front, so things between them are covered by the lower wing alone.
        return {{sprites.sideTop, {4.2F, 2.1F}, -350, isLeft},
                {sprites.sideBottom, {4.2F, -1.1F}, 384, isLeft},
                {isOpen ? sprites.sideGateOpen : sprites.sideGateClosed, {4.88F, 0.3F}, -28, isLeft}};
    }
    // Up and down have their own pictures, and one wing serves twice, the second time mirrored.
    const bool isTop = side == direction::Up;
    const Sprite wing = isTop ? sprites.top : sprites.bottom;
    const Vec2 offset{2.15F, isTop ? 3.7F : -2.6F};
    return {{wing, offset, 2},
            {wing, offset, 2, true},
            {isOpen ? sprites.topBottomGateOpen : sprites.topBottomGateClosed, {0, isTop ? 3.96F : -3.36F}, 0}};
}

}  // namespace

void DrawWall(DrawList& world, const WallSprites& sprites, const WallPoint& wallPoint, const WallLook& look) {
    const auto pose = [&](const Piece& piece) {
        // The offset has to turn along with the picture: the left gate goes from 4.88 to -4.88.
        const Vec2 offset = piece.offset * Vec2{piece.isMirrored ? -1.0F : 1.0F, 1};
        return WorldPose{.position = MapToWorld(wallPoint.tract->currentPos) + offset,
                         .depth = StandingAt(MapToWorld(wallPoint.currentPos).y, piece.nearer),
                         .tint = look.tint,
                         .flipX = piece.isMirrored};
    };
    const Pieces pieces = PiecesOf(sprites, wallPoint.tractAreaToSplit, look.gateIsOpen);
    world.Add(pieces.wing.sprite, pose(pieces.wing));
    world.Add(pieces.otherWing.sprite, pose(pieces.otherWing));

    WorldPose gate = pose(pieces.gate);
    // The flash is for the gate alone, while the tint colours all three pieces.
    gate.flash = look.flash;
    // Things walk over an open gate.
    if (look.gateIsOpen) gate.depth = {layer::Ground, 1};
    world.Add(pieces.gate.sprite, gate);
}

// The point is on the wall if the wall's foot lies no further below it than the wall is high.
bool WallOutlineContains(const WallPoint& wallPoint, V2Int point) {
    constexpr int kFootRadius = 4880;
    constexpr int kHalfThickness = 200;
    constexpr int kHeight = 800;

    const V2Int outward = StepTowards(wallPoint.tractAreaToSplit);
    // Tries feet 0, 200, 400, 600 and 800 below the point. The step is no wider than half the
    // wall's thickness, so no gap opens between the tries.
    for (int drop = 0; drop <= kHeight; drop += kHalfThickness) {
        const V2Int foot = point - V2Int{0, drop} - wallPoint.tract->currentPos;
        const int along = foot.x * outward.x + foot.y * outward.y;
        // The sign may come out either way, but only the size is used.
        const int across = foot.x * outward.y + foot.y * outward.x;
        // For the right side, a foot at (4800, 900) has along 4800 and across 900, so it is in the
        // quarter. Its distance of about 4884 is within 200 of the radius, so the point is on the
        // wall.
        const bool isInQuarter = along >= std::abs(across);
        if (isInQuarter && std::abs(V2Int::ExactDistance({}, foot) - kFootRadius) <= kHalfThickness) return true;
    }
    return false;
}

}  // namespace tl
