#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"
#include "geometry/v2int.h"
#include "platform/color.h"

namespace tl {

class Stage;
class Thing;
class Tract;

// Shows the match and makes it heard. It listens and reads, and never changes the match.
// Points are map points. Asking about a thing that has been destroyed is harmless.
class MatchView {
public:
    explicit MatchView(Stage& stage);
    ~MatchView();

    // Once a frame, after the match has stepped and the camera has moved.
    void Update();

    // The rings on the ground. A new thing is neither selected nor hovered.
    void SetSelected(const Thing& thing, bool isSelected);
    void SetHovered(const Thing* thing);
    // It has been picked as the target of an order: its ring flashes and it pops.
    void ShowSelectionTractFlash(const Thing& thing);
    void CreateSleepingEffect(const Thing& thing);
    void CreateFlyingLabel(V2Int point, std::string text, Color color);

    // A wall's outline, or the circle round anything else.
    bool ColliderContainsV2Point(const Thing& thing, V2Int point) const;
    Sprite CurrentSprite(const Thing& thing) const;

    // The shown tract whose flag flies there, if any.
    Tract* FlagAt(V2Int point) const;
    // That flag turns black.
    void SetHoveredFlag(const Tract* tract);

    void TurnOffAllTractAmbients();

    // For tests to look at.
    struct Parts;
    const Parts& Inside() const { return *parts_; }

private:
    Stage& stage_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tl
