#pragma once

#include "engine/sprite.h"

namespace tl {

class Thing;
struct ThingSprites;
struct ThingType;

enum class Activity { Static, Moving, Attacking };

// Which of its pictures a thing shows. Frames run at the rate of its cool-downs, so a frozen thing moves slowly.
class FrameAnimation {
public:
    void UpdateManualAnimationWithSpeeds(const Thing& thing, const ThingSprites& sprites, int dTime);
    // An attack holds the frame before its blow until the match says that it lands.
    void Strike(const ThingType& type);

    Sprite Current(const ThingSprites& sprites, bool inWater) const;
    Activity Doing() const { return activity_; }

private:
    Activity WantedActivity(const Thing& thing) const;
    void SetManualAnimation(Activity activity, int frame, const ThingType& type);
    int FrameDuration(const ThingType& type) const;

    Activity activity_ = Activity::Static;
    int manualAnimationFrame_ = 0;
    int timeBeforeNextFrame_ = 0;
};

}  // namespace tl
