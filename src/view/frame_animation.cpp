/*
 * Chooses the picture a thing shows from its activity and the time spent on the current frame.
 * UpdateManualAnimationWithSpeeds settles the activity, restarts the frames when it changes and
 * steps them on. An attack waits just before its blow until Strike jumps to that frame. Current
 * turns the state into a sprite and changes nothing.
 */
#include "view/frame_animation.h"

#include <algorithm>

#include "content/thing_type.h"
#include "things/thing.h"
#include "view/pictures.h"

namespace tl {
namespace {

// Empty when the poses have no such frame.
Sprite FrameOf(const ThingPoses& poses, Activity activity, int frame) {
    if (activity == Activity::Static) return {};
    const std::vector<Sprite>& frames = activity == Activity::Moving ? poses.moving : poses.attacking;
    // Attack frames are counted by the type's durations and not by its pictures, so the index can
    // lie past the end; the empty sprite then lets Current fall back.
    return frame < std::ssize(frames) ? frames[frame] : Sprite{};
}

}  // namespace

void FrameAnimation::UpdateManualAnimationWithSpeeds(const Thing& thing, const ThingSprites& sprites, int dTime) {
    const ThingType& type = *thing.thingType;
    if (const Activity wanted = WantedActivity(thing); wanted != activity_) SetManualAnimation(wanted, 0, type);
    if (activity_ == Activity::Static) return;

    const bool isAttacking = activity_ == Activity::Attacking;
    const int frameCount = static_cast<int>(isAttacking ? type.attackAnimationFrameDurations.size()  //
                                                        : sprites.land.moving.size());
    // An empty list would make the modulo below divide by zero.
    if (frameCount == 0) return;

    // A multiplier of 1000 is the plain rate: at 500, a step of 40 ms takes off just 20.
    timeBeforeNextFrame_ -= thing.coolDownMultiplier * dTime / 1000;
    // A long step may pass several frames, and the overshoot is carried over: from -150, with
    // frames of 100, it takes two steps and leaves 50.
    while (timeBeforeNextFrame_ <= 0) {
        const int next = (manualAnimationFrame_ + 1) % frameCount;
        // While the attack is held here the time keeps falling below zero; Strike sets it afresh,
        // so the blow's frame still gets its full duration.
        if (isAttacking && next == type.actualAttackFrame) break;
        manualAnimationFrame_ = next;
        timeBeforeNextFrame_ += FrameDuration(type);
    }
}

// A killing blow ends the attack at once, and would never be seen if it were not followed through.
Activity FrameAnimation::WantedActivity(const Thing& thing) const {
    const ThingType& type = *thing.thingType;
    // The order ranks the activities: an attack beats movement, and movement beats the
    // follow-through of a blow. A thing that cannot act is static.
    if (thing.isAttacking && thing.CanAct()) return Activity::Attacking;
    if (type.isMobile && thing.IsMoving() && thing.CanAct()) return Activity::Moving;
    const bool followsThrough = activity_ == Activity::Attacking && manualAnimationFrame_ == type.actualAttackFrame;
    return followsThrough && thing.CanAct() ? Activity::Attacking : Activity::Static;
}

void FrameAnimation::Strike(const ThingType& type) {
    if (type.HasAttackFrames()) SetManualAnimation(Activity::Attacking, type.actualAttackFrame, type);
}

void FrameAnimation::SetManualAnimation(Activity activity, int frame, const ThingType& type) {
    activity_ = activity;
    manualAnimationFrame_ = frame;
    // Must come last, since FrameDuration reads the activity and frame set above.
    timeBeforeNextFrame_ = FrameDuration(type);
}

int FrameAnimation::FrameDuration(const ThingType& type) const {
    const bool isAttackFrame = activity_ == Activity::Attacking && type.HasAttackFrames();
    // At least 1, so each turn of the stepping loop gains time and the loop ends.
    return std::max(1, isAttackFrame ? type.attackAnimationFrameDurations[manualAnimationFrame_]
                                     : type.movingAnimationFrameDuration);
}

// A frame that is missing in water gives way to the same frame on land.
Sprite FrameAnimation::Current(const ThingSprites& sprites, bool inWater) const {
    if (const Sprite wading = inWater ? FrameOf(sprites.water, activity_, manualAnimationFrame_) : Sprite{})
        return wading;
    if (const Sprite dry = FrameOf(sprites.land, activity_, manualAnimationFrame_)) return dry;
    // Reached when the thing is static, or when its frame is missing both in water and on land.
    return inWater && sprites.water.still ? sprites.water.still : sprites.land.still;
}

}  // namespace tl
