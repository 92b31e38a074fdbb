#pragma once

#include "platform/vec2.h"

// The vault's room, in the pixels of its picture, y upward. It is the same on every screen, so a stored heap fits all.
namespace tl::vault_room {

inline constexpr Vec2 kSize{1920, 1080};
inline constexpr float kMiddle = kSize.x / 2;
inline constexpr float kFloor = 120;
inline constexpr float kDoorTravel = kSize.y * 1.55F * 0.5F * 0.75F;
// From the middle to either wall, just behind the open doors.
inline constexpr float kHalfWidth = kDoorTravel + 24;
// Above the picture, out of sight.
inline constexpr Vec2 kCreationArea{kMiddle, kSize.y + 100};
// No piece ever lies outside it.
inline constexpr Rect kBounds{0, 0, kSize.x, kSize.y * 4};

}  // namespace tl::vault_room
