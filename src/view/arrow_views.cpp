/*
 * Draws each projectile at a height that the match does not know: the match moves it along a
 * straight line, and Arc adds a parabola from the share of the way covered. A flight record,
 * opened when the arrow is created and closed when it is removed, keeps its spin, pulse and trail
 * between frames. An arrow that is spent may leave a copy on the ground that fades by age. The
 * spent event must come before the removal, because the copy takes its rotation from the flight
 * record.
 */
#include "view/arrow_views.h"

#include <algorithm>
#include <cmath>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/arrow.h"
#include "view/depths.h"
#include "view/effects.h"
#include "view/map_space.h"
#include "view/stage.h"
#include "view/view_frame.h"

namespace tl {
namespace {

// The parabola of a throw that comes down just as the projectile arrives, in world units.
class Arc {
public:
    explicit Arc(const Arrow& arrow) : start_(MapToWorld(arrow.startPos)), way_(MapToWorld(arrow.targetPos) - start_) {
        const ThingType& type = *arrow.thingType;
        // At least 1, so that a shot at its own starting point does not divide by zero below.
        const auto length = static_cast<float>(std::max(1, V2Int::Distance(arrow.startPos, arrow.targetPos)));
        const float seconds = length / static_cast<float>(60 * type.arrowSpeed);
        const float gravity = -0.06F * kGravity * static_cast<float>(type.gravityFactor) / 1000;
        // A throw that lands after t seconds peaks at g * t * t / 8. At arrowSpeed 5 a way of 600
        // takes 600 / 300 = 2 seconds and peaks at half of gravity, before the scaling to the
        // picture; twice the way peaks four times as high.
        peak_ = gravity * seconds * seconds / 8 * kSlant / kMapUnitsPerWorldUnit;
        progress_ = std::min(1.0F, static_cast<float>(V2Int::Distance(arrow.startPos, arrow.currentPos)) / length);
    }

    Vec2 CalculateVisualPos() const { return At(progress_); }
    // The point that it passed so far back, or its start.
    Vec2 Behind(float distance) const {
        // Turns the distance into a share of the straight way. Halfway along a way of 11, a
        // distance of 1.1 gives 0.5 - 0.1 = 0.4. A way shorter than the distance counts as the
        // distance itself, which gives the start and avoids dividing by zero.
        return At(std::max(0.0F, progress_ - distance / std::max(way_.Length(), distance)));
    }
    // The derivative of At by progress: it climbs at first, runs along the way at one half, and
    // falls at the end as steeply as it rose.
    Vec2 Heading() const { return way_ + Vec2{0, 4 * peak_ * (1 - 2 * progress_)}; }

private:
    Vec2 At(float progress) const {
        // The added height is 0 at both ends, three quarters of the peak at a quarter of the way
        // and the full peak at one half.
        return start_ + kBodyLift + way_ * progress + Vec2{0, 4 * peak_ * progress * (1 - progress)};
    }

    Vec2 start_;
    Vec2 way_;
    float peak_ = 0;
    float progress_ = 0;
};

float DegreesOf(Vec2 way) {
    // Counted from the positive x axis towards positive y, so {0, 1} gives 90.
    return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

// The wake of a projectile that has no particles, without which the eye loses it.
void DrawStreak(DrawList& world, const Sprite& glow, const Arc& arc) {
    constexpr float kLength = 1.1F;
    constexpr float kWidth = 0.13F;
    if (!glow) return;
    const Vec2 tail = arc.Behind(kLength);
    const Vec2 way = arc.CalculateVisualPos() - tail;
    // A straight piece between two points of the arc, centred between them. Dividing by the
    // sprite's own size makes it cover that length and width whatever the picture measures. At the
    // start both points coincide and it has no length.
    world.Add(glow, {.position = tail + way / 2,
                     .depth = {layer::Effects},
                     .scale = Vec2{way.Length(), kWidth} / glow.WorldSize(),
                     .rotation = DegreesOf(way),
                     .tint = kWhite.WithAlpha(0.75F)});
}

}  // namespace

void ArrowViews::Update(const ViewFrame& frame) {
    for (const Arrow* arrow : stage_.general.arrows) {
        const auto found = flights_.find(arrow);
        // An arrow out of view is skipped altogether: its spin, pulse and trail stand still until
        // it shows again.
        if (found == flights_.end() || !frame.Shows(*arrow->tract, arrow->currentPos)) continue;

        Flight& flight = found->second;
        // While no match time passes, the picture must not turn or pulse either.
        if (frame.dTime > 0) SpinAndPulse(flight, *arrow);
        if (flight.trail) {
            // The emitter is moved before it is updated, so that the update works from this
            // frame's place on the arc.
            flight.trail->position = Arc(*arrow).CalculateVisualPos();
            flight.trail->Update(frame.Seconds());
        }
        DrawFlight(frame, flight, *arrow);
    }
    UpdateDeadArrows(frame);
}

void ArrowViews::SpinAndPulse(Flight& flight, const Arrow& arrow) {
    const ThingType& type = *arrow.thingType;
    // With a rotate speed the arrow spins by a fixed step per call, whatever the frame's length:
    // 100 gives 36 degrees. Without one it points along its arc.
    flight.rotation =
        type.arrowRotateSpeed ? flight.rotation + *type.arrowRotateSpeed * 360 / 1000 : DegreesOf(Arc(arrow).Heading());
    if (!type.arrowScaleSpeed) return;
    flight.scale += (flight.isGrowing ? *type.arrowScaleSpeed : -*type.arrowScaleSpeed) / 1000;
    // The scale swings between about 0.75 and 1.2. The flag keeps the direction between calls, so
    // a step past a limit turns it round once.
    if (flight.scale >= 1.2F) flight.isGrowing = false;
    if (flight.scale <= 0.75F) flight.isGrowing = true;
}

// A line attack may be nothing but its trail, so that one is drawn at any level of detail.
void ArrowViews::DrawFlight(const ViewFrame& frame, const Flight& flight, const Arrow& arrow) const {
    const Pictures& pictures = stage_.pictures;
    const Arc arc(arrow);
    if (flight.trail) {
        flight.trail->Draw(frame.world, {layer::Effects});
    } else if (frame.hasFullDetail) {
        DrawStreak(frame.world, pictures.glow, arc);
    }
    frame.world.Add(pictures.Of(*arrow.thingType).arrow, {.position = arc.CalculateVisualPos(),
                                                          .depth = {layer::Effects, 1},
                                                          .scale = {flight.scale, flight.scale},
                                                          .rotation = flight.rotation});
    // The shadow lies at the plain map position, without the arc's height, so the gap between the
    // two shows how high the arrow is. Outside the tract there is no ground to take it.
    if (arrow.thingType->arrowHasShadow && arrow.tract->PointIsInTract(arrow.currentPos)) {
        frame.world.Add(pictures.shadowUnit,
                        {.position = MapToWorld(arrow.currentPos), .depth = {layer::Shadows}, .scale = {0.5F, 0.5F}});
    }
}

void ArrowViews::UpdateDeadArrows(const ViewFrame& frame) {
    for (DeadArrow& spent : deadArrows_) spent.age += frame.dTime;
    // Removing comes after ageing and before drawing, so each one drawn is younger than its
    // lifetime and its alpha stays above 0. With a lifetime of 500 an age of 125 gives 0.75.
    std::erase_if(deadArrows_, [](const DeadArrow& spent) { return spent.age >= spent.lifetime; });

    for (const DeadArrow& spent : deadArrows_) {
        if (!frame.Shows(*spent.tract, spent.position)) continue;
        const float alpha = 1 - static_cast<float>(spent.age) / static_cast<float>(spent.lifetime);
        frame.world.Add(spent.sprite, {.position = MapToWorld(spent.position),
                                       .depth = {layer::Ground},
                                       .scale = {0.8F, 0.8F},
                                       .rotation = spent.rotation,
                                       .tint = kWhite.WithAlpha(alpha)});
    }
}

void ArrowViews::OnMatchClearing() {
    flights_.clear();
    deadArrows_.clear();
}

void ArrowViews::OnArrowCreated(const Arrow& arrow) {
    Flight& flight = flights_[&arrow];
    // Set here so that the arrow points the right way even if its first frame passes no time; a
    // spinning one turns on from this angle.
    flight.rotation = DegreesOf(Arc(arrow).Heading());
    if (const ParticleStyle* trail = effects_.styles.TrailOf(*arrow.thingType)) {
        flight.trail.emplace(*trail, stage_.engine.random);
    }
}

void ArrowViews::OnArrowSpent(const Arrow& arrow) {
    CreateDeadArrow(arrow);
}

void ArrowViews::CreateDeadArrow(const Arrow& arrow) {
    constexpr int kMillisecondsPerFadeoutUnit = 100;
    const ThingType& type = *arrow.thingType;
    const Tract& tract = *arrow.tract;
    // A fadeout of 0 or 1 leaves nothing, and 2 is the shortest that does, at 200 milliseconds.
    if (!tract.isVisible || tract.terrainType->isWater || type.isWall || type.arrowFadeoutDuration < 2) return;
    // One that has missed the island falls into the sky.
    if (!tract.PointIsInTract(arrow.currentPos)) return;
    // Reads the flight while it still exists. After the removal this lookup would add an empty one
    // under the arrow's address.
    deadArrows_.push_back({stage_.pictures.Of(type).arrow, &tract, arrow.currentPos, flights_[&arrow].rotation,
                           type.arrowFadeoutDuration * kMillisecondsPerFadeoutUnit});
}

void ArrowViews::OnArrowRemoved(const Arrow& arrow) {
    // Takes the record out of the map but keeps it alive, so that its trail can be handed to the
    // effects instead of vanishing with the arrow. For an unknown arrow the result is empty.
    const auto ended = flights_.extract(&arrow);
    if (ended && ended.mapped().trail) effects_.Drop(std::move(*ended.mapped().trail), *arrow.tract, 0);
}

}  // namespace tl
