/*
 * Draws the body of one thing and runs the short effects upon it: flashes, tilt, pop and fading.
 * Outside calls such as Strike, Tilt or the flashes only set state, which Update then draws and
 * lets run down. Update settles first whether the thing is in view, as its drawing depends on
 * that, and changes the timers after drawing, so a new flash is first seen at full strength. Foot,
 * BodyDepth and Tint are shared by the drawing steps, which keeps a passenger or a load in line
 * with its bearer.
 */
#include "view/thing_view.h"

#include <algorithm>
#include <cmath>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "view/colors.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/stage.h"
#include "view/view_frame.h"
#include "view/wall_view.h"

namespace tl {
namespace {

constexpr int kFlashDuration = 100;
constexpr int kHealFlashDuration = 6 * kFlashDuration;
constexpr int kRingFlashDuration = 200;
constexpr int kFullScale = 1000;
constexpr int kPoppedScale = 1100;
constexpr float kSeeThrough = 0.5F;

void CountDown(int& timer, int dTime) {
    timer = std::max(0, timer - dTime);
}

// Taller and thinner, or the reverse.
Vec2 Stretch(float amount) {
    // An amount of 0.1 gives 0.95 of the width and 1.1 of the height.
    return {1 - amount / 2, 1 + amount};
}

}  // namespace

// The random phase keeps things of one kind from moving in step. A thing with a slowdown above 1
// starts at 10 per mille and grows through EasePop; the others start at full size.
ThingView::ThingView(const Thing& thing, Stage& stage, Effects& effects)
    : thing_(thing),
      sprites_(stage.pictures.Of(*thing.thingType)),
      stage_(stage),
      effects_(effects),
      phase_(stage.engine.random.Range(0, 10'000)) {
    if (thing.thingType->effectScaleSlowDown <= 1) effectScale_ = kFullScale;
}

void ThingView::Update(const ViewFrame& frame) {
    UpdateVisibilityToCamera(frame);
    if (visibleToCamera_) {
        if (frame.dTime > 0) animation_.UpdateManualAnimationWithSpeeds(thing_, sprites_, frame.dTime);
        // Goes part of the way in each frame: at 0.025 seconds it covers a fifth, from 1 to 0.9
        // when the aim is 0.5. The cap at 1 stops a long frame from overshooting.
        opacity_ = std::lerp(opacity_, HidesSomebody() ? kSeeThrough : 1.0F, std::min(1.0F, 8 * frame.Seconds()));
        DrawRings(frame);
        DrawBody(frame);
        ShowCarringResource(frame);
        DrawAilments(frame);
        UpdateHealthBar(frame);
        UpdateXpBar(frame);
        if (thing_.isBoss) DrawBossLabel(frame);
        UpdateParticles(frame);
    }
    MoveOrbs(frame.Seconds());
    if (visibleToCamera_) DrawOrbs(frame);
    // Flashes and tilt stand still while no time passes, unlike the pop below.
    if (frame.dTime > 0) TweenVisuals(frame.dTime);
    EasePop();
}

void ThingView::UpdateVisibilityToCamera(const ViewFrame& frame) {
    visibleToCamera_ = frame.Shows(*thing_.tract, thing_.currentPos);
}

void ThingView::TweenVisuals(int dTime) {
    CountDown(damageFlashTimer_, dTime);
    CountDown(healFlashTimer_, dTime);
    CountDown(selectionTractFlashTimer_, dTime);
    visualRotation_ = std::abs(visualRotation_) < 0.1F ? 0 : visualRotation_ * 0.9F;
}

// A match begins paused, and its things must not wait for it as specks.
void ThingView::EasePop() {
    if (effectScale_ == kFullScale) return;
    // With a slowdown of 10, a pop goes from 1100 to 1090, and a newborn from 10 to 109. Integer
    // division gives 0 once the rest is smaller than the slowdown; the scale then jumps to full,
    // or it would never arrive.
    const int step = (effectScale_ - kFullScale) / thing_.thingType->effectScaleSlowDown;
    effectScale_ = step == 0 ? kFullScale : effectScale_ - step;
}

void ThingView::Strike() {
    animation_.Strike(*thing_.thingType);
}

void ThingView::FlashVisualsForDamage() {
    // Each flash cancels the other, so the newest event is the one that shows.
    damageFlashTimer_ = kFlashDuration;
    healFlashTimer_ = 0;
}

void ThingView::FlashVisualsForHealing() {
    healFlashTimer_ = kHealFlashDuration;
    damageFlashTimer_ = 0;
}

void ThingView::ShowSelectionTractFlash() {
    selectionTractFlashTimer_ = kRingFlashDuration;
    PopBigger();
}

void ThingView::PopBigger() {
    // A slowdown of 1 means no pop at all.
    if (thing_.thingType->effectScaleSlowDown != 1) effectScale_ = kPoppedScale;
}

void ThingView::Tilt(float degrees) {
    visualRotation_ = thing_.isMirrored ? degrees : -degrees;
}

bool ThingView::IsWading() const {
    const Thing* carrier = thing_.transportedBy.Get();
    // A passenger counts as wading too, unless its carrier's type lifts it out of the water.
    return thing_.tract->terrainType->isWater && !(carrier && carrier->thingType->transportedThingIsLiftedOutOfWater);
}

Sprite ThingView::CurrentSprite() const {
    return animation_.Current(sprites_, IsWading());
}

// A passenger rides on its carrier's back.
Vec2 ThingView::Foot() const {
    const Thing* carrier = thing_.transportedBy.Get();
    if (!carrier) return MapToWorld(thing_.currentPos);
    return MapToWorld(carrier->currentPos) + Vec2{0, stage_.pictures.Of(*carrier->thingType).height * 0.45F};
}

Depth ThingView::BodyDepth(int nearer) const {
    const Thing* carrier = thing_.transportedBy.Get();
    // A passenger is sorted by its carrier's place and offset, and one step nearer, so it is drawn
    // over the carrier wherever the two stand.
    const Thing& standing = carrier ? *carrier : thing_;
    const float y = MapToWorld(standing.currentPos).y + standing.thingType->sortingOrderOffSet;
    return StandingAt(y, carrier ? nearer + 1 : nearer);
}

Color ThingView::Tint() const {
    Color tint = kWhite;
    if (thing_.freezeDuration > 0) tint = kColorFrozen;
    // Set last, so poison hides the colour of frost.
    if (thing_.poison.duration > 0) tint = kColorPoisoned;
    // Green fades with the timer: at 300 of 600 ms the tint is halfway there.
    return tint.Towards(kColorHappyGreen, static_cast<float>(healFlashTimer_) / kHealFlashDuration);
}

// A tree's crown would swallow whoever stands behind it.
bool ThingView::HidesSomebody() const {
    constexpr float kTall = 1.2F;
    if (!thing_.thingType->isHarvestable || sprites_.height < kTall) return false;
    const float width = sprites_.land.still.WorldSize().x * 0.8F;
    // The area starts at the foot and reaches up behind the trunk: 0.95 for a picture 1.5 high.
    // The least height of 1.2 keeps it above 0.
    const Rect behind{Foot().x - width / 2, Foot().y, width, sprites_.height - 0.55F};
    return std::ranges::any_of(thing_.tract->things, [&](const Thing* other) {
        // Leaving out harvestable things also leaves out this one, which would otherwise fade for
        // itself.
        return behind.Contains(MapToWorld(other->currentPos)) && !other->thingType->isHarvestable;
    });
}

// The life between the frames: plants wave, the idle breathe, sleepers heave and walkers bounce.
void ThingView::UpdateAnimatorAnimationWithSpeeds(WorldPose& pose, const ViewFrame& frame) const {
    const ThingType& type = *thing_.thingType;
    if (!type.isMobile) {
        const bool isRock = type.resourceType && type.resourceType->id == resource::Gold;
        if (type.nonMobileAnimation == animation::PlantWaving && !isRock)
            pose.rotation += 1.5F * frame.Wave(3400, phase_);
    } else if (thing_.IsAsleep()) {
        // A sleeper is lower and wider than when awake: where the wave is 0, it has 0.93 of its
        // height and 1.035 of its width.
        pose.scale = pose.scale * Stretch(0.035F * frame.Wave(2500, phase_) - 0.07F);
    } else if (animation_.Doing() == Activity::Static) {
        pose.scale = pose.scale * Stretch(0.022F * frame.Wave(1500, phase_));
    } else if (animation_.Doing() == Activity::Moving && !IsWading()) {
        // The absolute value turns the wave into hops, so a walker never sinks below its foot.
        pose.position.y += 0.03F * std::abs(frame.Wave(8 * type.movingAnimationFrameDuration, phase_));
    }
}

void ThingView::DrawBody(const ViewFrame& frame) const {
    // It fades, or whatever is under a hail of arrows would stay a white blot.
    const float damageFlash = 0.6F * static_cast<float>(damageFlashTimer_) / kFlashDuration;
    // The damage part starts at 0.6 and is 0.3 after 50 ms; the healing part starts at 0.4.
    const float flash = damageFlash + 0.4F * static_cast<float>(healFlashTimer_) / kHealFlashDuration;
    // A wall takes its tint and flash along but leaves before the pose, so pop, tilt and opacity
    // do not apply to it.
    if (thing_.wallPoint)
        return DrawWall(frame.world, sprites_.wall, *thing_.wallPoint, {thing_.gateIsOpen, Tint(), flash});

    WorldPose pose{.position = Foot(),
                   .depth = BodyDepth(),
                   .scale = {PopScale(), PopScale()},
                   .rotation = visualRotation_,
                   .tint = Tint().Faded(opacity_),
                   .flipX = thing_.isMirrored,
                   .flash = flash};
    UpdateAnimatorAnimationWithSpeeds(pose, frame);
    frame.world.Add(CurrentSprite(), pose);
}

// A worker carries a small copy of what it has harvested.
void ThingView::ShowCarringResource(const ViewFrame& frame) const {
    if (!thing_.carringResourceThingType || thing_.carringResourceAmount <= 0) return;
    constexpr float kLoadSize = 0.5F;
    constexpr Vec2 kOnItsBack{-0.22F, 0.26F};

    const Sprite load = stage_.pictures.Of(*thing_.carringResourceThingType).land.still;
    // Must stay ahead of the division by the picture's size.
    if (!load) return;
    const PicturePoint own = thing_.thingType->carringResourceGroupOffSet;
    // An offset of zero counts as not set. The type's own one replaces x but is added to the usual
    // height.
    const Vec2 offset = own == PicturePoint{} ? kOnItsBack : Vec2{own.x, own.y + kOnItsBack.y};
    const float forward = thing_.isMirrored ? -1.0F : 1.0F;
    // The longer side becomes 0.5 map units whatever the picture: one of 2 by 1 is scaled by 0.25
    // at full size.
    const float scale = PopScale() * kLoadSize / std::max(load.WorldSize().x, load.WorldSize().y);
    frame.world.Add(load, {.position = Foot() + offset * Vec2{forward, 1},
                           .depth = BodyDepth(1),
                           .scale = {scale, scale},
                           .rotation = forward * (15 + 4 * frame.Wave(720, phase_))});
}

}  // namespace tl
