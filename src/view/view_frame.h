#pragma once

#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "geometry/rect_int.h"
#include "world/tract.h"

namespace tl {

// From further off, words on the map would only cover it.
inline constexpr float kFurthestReadingDistance = 22;

// What every part of the view is told about the frame being made.
struct ViewFrame {
    bool Shows(const Tract& tract, V2Int point) const { return tract.isVisible && visibleRect.Contains(point); }
    float Seconds() const { return static_cast<float>(dTime) / 1000; }
    // Words shrink less than the map does as the camera draws back.
    float TextScale() const { return std::sqrt(cameraDistance / 5); }

    // Swings between -1 and 1, once in `period` ms. Different phases keep neighbours out of step.
    float Wave(int period, int phase = 0) const {
        const float turns = static_cast<float>((time + phase) % period) / static_cast<float>(period);
        return std::sin(turns * 2 * std::numbers::pi_v<float>);
    }

    DrawList& world;
    RectInt visibleRect;
    float cameraDistance = 0;
    int dTime = 0;               // 0 while the match is paused
    int time = 0;                // since its start
    bool hasFullDetail = false;  // without it there are no clouds and no particles
};

}  // namespace tl
