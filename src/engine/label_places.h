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
    // A number rising in a crowd of its fellows keeps the place that it took while that place is free, glides to a new
    // one, and stays gone once it has gone, so that the crowd rises steadily. Any other label is placed anew in each
    // frame as near its wish as it can stand, so that it never lingers away from what it names, nor over another.
    bool glides = false;
};

// Finds places on the screen for the world's labels, so that none covers another or an area kept clear of them.
// Each moves as little as it can, and keeps the side it took in the last frame while that side serves, so that
// labels do not jump about as their owners walk past one another. One that glides keeps its place beside its wish
// while that place is free, so that a crowd of numbers rises steadily: where it must move it glides to its new place,
// a few pixels a frame, and it goes back the same way once the place that it wished for is free.
class LabelPlaces {
public:
    // More labels than a player could read on any screen. Past them those of the last rank are let go, the oldest
    // first, since the newest tell what has just happened.
    static constexpr std::size_t kMostLabels = 256;
    // One that glides and has gone stays gone for longer than a rising number lives, so that none shows up again
    // elsewhere as though it were another.
    static constexpr int kFramesGone = 180;  // 3 s at 60 frames a second

    // How far from each wish its label is drawn in this frame, in pixels, in the wishes' order. None is moved further
    // off the screen than it wished to stand, but for one that a full screen pushes up through the crowd. One that
    // would be pushed out of sight, one that glides and would have to glide across a crowd, and one too many to be
    // read, are let go and have no place. While one glides, it may cover another for a moment.
    std::vector<std::optional<Vec2>> Place(std::span<const LabelWish> wishes, std::span<const Rect> keptClear,
                                           const Rect& screen);

private:
    using Key = std::pair<int, std::uint64_t>;  // rank and serial
    // In heights of the label, so that zooming keeps them.
    struct Standing {
        Vec2 aim;    // where it is to stand
        Vec2 drawn;  // where it was drawn, on its way there
    };

    std::map<Key, Standing> standings_;
    std::map<Key, int> gone_;  // gliding ones let go, while they still wish to be drawn: for how many frames more
};

}  // namespace tl
