/*
 * Turns events of the match into short-lived visuals and draws them until they are over. The
 * handlers put entries into three lists, for particles, splashes and marks of sleep, and add
 * nothing for a tract that is not visible. Update ages the lists, removes what is spent and adds
 * the rest to the frame's draw list. Clearing the match empties all three.
 */
#include "view/effects.h"

#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/arrow.h"
#include "things/thing.h"
#include "view/colors.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/shown.h"
#include "view/stage.h"
#include "view/view_frame.h"

namespace tl {

// The pictures are taken from the parameter because styles is declared before stage_ and so is
// initialised first.
Effects::Effects(Stage& stage) : styles(stage.pictures), stage_(stage) {}

void Effects::Update(const ViewFrame& frame) {
    UpdateParticles(frame);
    UpdateSplashes(frame);
    UpdateSleepingZs(frame);
}

void Effects::OnMatchClearing() {
    // Each entry holds a bare pointer to its tract, so none may be left once the tracts of the
    // match are gone.
    particles_.clear();
    splashes_.clear();
    sleepingZs_.clear();
}

// --- Particles ---

void Effects::Drop(ParticleEmitter emitter, const Tract& tract, int stopEmittingDelay) {
    // The tract is kept by address and read in every update, so it must outlive the entry.
    particles_.push_back({std::move(emitter), &tract, stopEmittingDelay});
}

void Effects::CreateParticlesInWorld(const ParticleStyle& style, int count, const Tract& tract, Vec2 position) {
    if (!tract.isVisible) return;
    ParticleEmitter emitter(style, stage_.engine.random, position);
    emitter.Burst(count);
    Drop(std::move(emitter), tract, 0);
}

void Effects::CreateParticlesInWorld(const ParticleStyle& style, int count, const Thing& thing) {
    CreateParticlesInWorld(style, count, *thing.tract, MapToWorld(thing.currentPos) + kBodyLift);
}

void Effects::UpdateParticles(const ViewFrame& frame) {
    // Removal comes first, so nothing in a hidden tract is updated or drawn. Particles dropped
    // here are gone for good: they do not come back when the tract or the full detail does.
    std::erase_if(particles_, [&](const DroppableParticles& loose) {
        return !frame.hasFullDetail || !loose.tract->isVisible || loose.emitter.IsSpent();
    });
    for (DroppableParticles& loose : particles_) {
        loose.emittingTimeLeft -= frame.dTime;
        // This comes before the emitter's update, so an entry dropped with a delay of 0 is
        // switched off before its first step and then stays until its emitter is spent at the
        // latest.
        if (loose.emittingTimeLeft <= 0) loose.emitter.emitting = false;
        loose.emitter.Update(frame.Seconds());
        loose.emitter.Draw(frame.world, {layer::Effects});
    }
}

void Effects::OnTractCaptured(const Tract& tract) {
    CreateParticlesInWorld(styles.fireWorks, 30, tract, MapToWorld(tract.currentPos) + Vec2{0, 1.5F});
}

void Effects::OnThingDeconstructed(const Thing& thing, const ResourceAmounts& /*refund*/) {
    CreateParticlesInWorld(styles.dust, 14, thing);
}

void Effects::OnThingFell(const Thing& thing) {
    // A mobile of flesh that is no building gets both lots, 4 of dust and 6 of blood.
    CreateParticlesInWorld(styles.dust, thing.thingType->isBuilding ? 14 : 4, thing);
    if (thing.thingType->isMobile && thing.thingType->armorMaterial == Material::Flesh)
        CreateParticlesInWorld(styles.blood, 6, thing);
}

void Effects::OnThingLevellingUp(const Thing& thing) {
    if (IsLevelUpShown(thing, stage_.general)) CreateParticlesInWorld(styles.sparkles, 16, thing);
}

void Effects::OnThingHealed(const Thing& thing) {
    CreateParticlesInWorld(styles.healing, 4, thing);
}

void Effects::OnThingResurrected(const Thing& thing) {
    CreateParticlesInWorld(styles.resurrect, 26, thing);
}

void Effects::OnBossDefeated(const Thing& boss) {
    CreateParticlesInWorld(styles.fireWorks, 80, boss);
    // The shakes do not depend on the tract: where it is hidden, the fireworks are left out but
    // the camera still moves.
    stage_.cameraMoves.ScreenShake();
    stage_.cameraMoves.ScreenShake();
}

// --- Explosions ---

void Effects::OnThingExploded(const Thing& thing) {
    // The type's general-purpose parameter is read here as the radius of the blast, in map units.
    if (thing.tract->isVisible)
        CreateSplashEffect(thing.currentPos, thing.thingType->effectOnFraggerParameter2, kWhite);
}

void Effects::OnArrowBurst(const Arrow& arrow) {
    if (!arrow.tract->isVisible) return;
    const ThingType& type = *arrow.thingType;
    // This shake stands behind the visibility check, so a burst in a hidden tract leaves the
    // camera still.
    stage_.cameraMoves.ScreenShake();
    CreateSplashEffect(arrow.targetPos, type.splashRadius, type.freezeDuration > 0 ? kColorFrozen : kWhite);
    // The frost starts at the target point itself, without the lift to body height that particles
    // on a thing get.
    if (type.freezeDuration > 0) CreateParticlesInWorld(styles.frozen, 12, *arrow.tract, MapToWorld(arrow.targetPos));
}

void Effects::CreateSplashEffect(V2Int point, int radius, Color tint) {
    constexpr float kRadiusOfPicture = 2000;
    // At scale 1 the picture reaches 2000 map units from its middle. A radius of 1000 thus gives a
    // target scale of 0.5, and the wave sets out from a tenth of that, 0.05.
    splashes_.push_back({MapToWorld(point), static_cast<float>(radius) / kRadiusOfPicture, tint});
}

// A shock wave runs out to the edge of the damage, while the fireball plays once.
void Effects::UpdateSplashes(const ViewFrame& frame) {
    const Pictures& pictures = stage_.pictures;
    for (SplashEffect& splash : splashes_) splash.age += frame.dTime;
    std::erase_if(splashes_,
                  [&](const SplashEffect& splash) { return splash.age >= pictures.explosionSplash.Duration(); });

    for (SplashEffect& splash : splashes_) {
        // Each frame closes a share of the gap that is left: 0.02 seconds close 30 percent, taking
        // a scale of 0.05 with a target of 0.5 to 0.185. The cap at 1 keeps a long frame from
        // overshooting.
        splash.scale = std::lerp(splash.scale, splash.targetScale, std::min(1.0F, frame.Seconds() * 15));
        // The scale creeps ever more slowly towards its target, so the wave vanishes at 95 percent
        // instead of lingering. With a radius of 0 the test fails at once and just the fireball is
        // drawn.
        if (splash.scale < 0.95F * splash.targetScale) {
            frame.world.Add(pictures.explosionGround, {.position = splash.position,
                                                       .depth = {layer::Rings},
                                                       .scale = {splash.scale, splash.scale},
                                                       .tint = splash.tint});
        }
        // The fireball varies less than the wave: a radius of 2000 gives 1.4, 1000 gives 1.05, and
        // a tiny one still about 0.7.
        const float size = 0.7F + splash.targetScale * 0.7F;
        frame.world.Add(
            pictures.explosionSplashSmall.FrameAt(splash.age),
            {.position = splash.position, .depth = {layer::Effects}, .scale = {size, size}, .tint = splash.tint});
    }
}

// --- Sleep ---

void Effects::OnThingFellAsleep(const Thing& thing) {
    // Each call draws its own place, duration and drift, so the three marks separate as they rise.
    for (int i = 0; i < 3; ++i) CreateSleepingEffect(thing);
}

void Effects::CreateSleepingEffect(const Thing& thing) {
    if (thing.thingType->isWall || !thing.tract->isVisible) return;
    Random& random = stage_.engine.random;
    sleepingZs_.push_back(
        {MapToWorld(thing.currentPos) + Vec2{random.Between(-0.25F, 0.25F), random.Between(0.7F, 1.1F)},
         random.Between(5, 7), random.Between(-0.06F, 0.06F)});
}

void Effects::UpdateSleepingZs(const ViewFrame& frame) {
    constexpr float kRisePerSecond = 0.18F;
    // This list runs on the engine's clock in seconds, while the particles and splashes above
    // follow the frame's dTime.
    for (SleepingZ& mark : sleepingZs_) mark.age += stage_.engine.time.DeltaSeconds();
    std::erase_if(sleepingZs_, [](const SleepingZ& mark) { return mark.age >= mark.duration; });

    for (const SleepingZ& mark : sleepingZs_) {
        // The marks that are over have just been removed, so progress stays below 1, and a
        // duration of at least 5 rules out a division by zero. Halfway through, the scale is 0.99
        // and the alpha 0.5.
        const float progress = mark.age / mark.duration;
        const float scale = 1.8F * std::lerp(0.1F, 1.0F, progress);
        frame.world.Add(stage_.pictures.sleepingZ,
                        {.position = mark.position + Vec2{mark.drift, kRisePerSecond} * mark.age,
                         .depth = {layer::Effects},
                         .scale = {scale, scale},
                         .tint = kWhite.WithAlpha(1 - progress)});
    }
}

}  // namespace tl
