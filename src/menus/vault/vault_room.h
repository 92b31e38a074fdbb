#pragma once

#include "platform/vec2.h"

// The vault's room, in the pixels of its picture, y upward. It is the same on every screen, so a stored heap fits all.
namespace tl::vault_room {

inline constexpr Vec2 kSize{1920, 1080};
inline constexpr float kMiddle = kSize.x / 2;
inline constexpr float kFloor = 120;
inline constexpr float kDoorTravel = kSize.y * 1.55F * 0.5F * 0.75F;
// From the middle to either wall: well behind the open doors, so that the heap slopes away and never ends in a cliff.
inline constexpr float kHalfWidth = 950;
// Above the picture, out of sight.
inline constexpr Vec2 kCreationArea{kMiddle, kSize.y + 100};

// A hoard too large for the room is seen from further away. At a `reach` of 2 its walls are twice as far apart and
// it is drawn at half its size, so the pieces that are there already keep their places and stay in touch.
inline constexpr float kFurthestReach = 10;
inline constexpr Vec2 kFoot{kMiddle, kFloor};

constexpr Vec2 AtReach(Vec2 place, float reach) {
    return kFoot + (place - kFoot) * reach;
}

// No piece ever lies outside it.
inline constexpr Rect kBounds =
    Rect::Between(AtReach({0, kFloor}, kFurthestReach), AtReach({kSize.x, 2 * kSize.y}, kFurthestReach));

}  // namespace tl::vault_room
