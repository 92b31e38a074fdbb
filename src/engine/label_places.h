#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/vec2.h"

namespace tl {

// Which ways a label may move to stay readable.
enum class LabelMoves : std::uint8_t {
    AnyWay,  // least of all downward, onto whatever it names
    Up,      // so that labels of neighbours stack, while the screen has room above them
};

// Where a label would stand if nothing were in its way. Labels are placed in the order of their rank and then of
// their serial: the first keeps its place, and the later move out of its way.
struct LabelWish {
    int rank = 0;
    std::uint64_t serial = 0;  // the same in every frame for the same label, and higher for a newer one
    Rect box;                  // on the screen, in pixels
    LabelMoves moves = LabelMoves::AnyWay;
};

// Finds places on the screen for the world's labels, so that none covers another or an area kept clear of them.
// Each moves as little as it can, and keeps the side it took in the last frame while that side serves, so that
// labels do not jump about as their owners walk past one another.
class LabelPlaces {
public:
    // More labels than a player could read on any screen. Past them those of the last rank are let go, the oldest
    // first, since the newest tell what has just happened.
    static constexpr std::size_t kMostLabels = 256;

    // How far each wish is moved, in pixels, in the wishes' order. None is moved further off the screen than it wished
    // to stand, but for one that a full screen pushes up through the crowd. One that would be pushed out of sight, and
    // one too many to be read, are let go and have no place.
    std::vector<std::optional<Vec2>> Place(std::span<const LabelWish> wishes, std::span<const Rect> keptClear,
                                           const Rect& screen);

private:
    std::map<std::pair<int, std::uint64_t>, Vec2> lastShifts_;  // in heights of the label, so that zooming keeps them
};

}  // namespace tl
