#pragma once

#include <cmath>

#include "engine/draw_list.h"

namespace tl {

// The sheets of the world's picture, from the back to the front.
namespace layer {
enum : int {
    Sky,
    Clouds,
    Islands,
    Bridges,
    Spots,
    FlatProps,
    Ground,  // whatever else lies flat: corpses, spent projectiles, open gates
    Shadows,
    Rings,
    Mobiles,  // whatever stands
    Effects,
    Bars,
    Labels,
    Bubbles,
};
}  // namespace layer

// The labels that must stay readable, in the order in which they claim their places: a later one moves out of the
// way of the earlier ones, and all of them out from under the tract badges.
namespace label_rank {
enum : int {
    Boss,
    Bubble,
    FlyingNumber,
};
}  // namespace label_rank

// A picture's pivot is its lowest pixel. Its shadow and rings lie a little above that, and blows meet its body.
inline constexpr Vec2 kGroundLift{0, 0.07F};
inline constexpr Vec2 kBodyLift{0, 0.35F};

// What stands lower in the picture is nearer.
inline Depth StandingAt(float worldY, int nearer = 0) {
    return {layer::Mobiles, nearer - static_cast<int>(std::lrint(worldY * kPixelsPerUnit))};
}

}  // namespace tl
