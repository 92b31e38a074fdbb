/*
 * Works out directions and offsets between points. WithLength does the scaling for the integer
 * functions, while the float version divides by the length itself.
 */
#include "core/map_math.h"

#include <cstdint>

#include "core/random_mt.h"
#include "platform/log.h"
#include "platform/vec2.h"

namespace tl {
namespace {

constexpr int kDirectionRange = 1000;

// Scales each part by length / magnitude, in 64 bits because the product may not fit an int, and
// cuts toward zero. With magnitude 5 and length 10, a part of 3 gives 3 * 10 / 5 = 6.
V2Int WithLength(V2Int offset, int length) {
    const int magnitude = offset.Magnitude();
    if (magnitude == 0) return {};
    const auto scale = [&](int part) { return static_cast<int>(std::int64_t{part} * length / magnitude); };
    return {scale(offset.x), scale(offset.y)};
}

}  // namespace

int PointDirection(V2Int from, V2Int to) {
    if (to.x < from.x) return direction::Left;
    if (to.y > from.y) return direction::Up;
    if (to.y < from.y) return direction::Down;
    return direction::Right;
}

int OppositeDirection(int way, Log& log) {
    if (way >= 0 && way < kDirectionCount) return (way + 2) % kDirectionCount;
    log.Warning("Opposite direction: result = -1");
    return -1;
}

V2Int TranslateTowardsPoint(V2Int from, V2Int to, int distance) {
    return WithLength(to - from, distance);
}

Vec2 TranslateTowardsPointVector2(Vec2 from, Vec2 to, float distance) {
    const Vec2 way = to - from;
    return way.Length() > 0 ? way / way.Length() * distance : Vec2{};
}

V2Int RandomOffsetDeterministic(RandomMT& rnd, int reach) {
    const int x = rnd.Range(-reach, reach + 1);
    const int y = rnd.Range(-reach, reach + 1);
    return {x, y};
}

V2Int TranslateInRandomDirectionDeterministic(RandomMT& rnd, int distance) {
    // Returns before drawing, so a distance of 0 leaves the generator where it was.
    if (distance == 0) return {};
    return WithLength(RandomOffsetDeterministic(rnd, kDirectionRange), distance);
}

}  // namespace tl
