#pragma once

#include <vector>

#include "core/match_listener.h"
#include "engine/particles.h"
#include "view/particle_styles.h"

namespace tl {

class Stage;
struct ViewFrame;

// What flares up in a shown tract and is soon over: particles, explosions and the marks of sleep.
class Effects : public MatchListener {
public:
    explicit Effects(Stage& stage);

    void Update(const ViewFrame& frame);

    void CreateSleepingEffect(const Thing& thing);
    // The particles stay behind when their owner has gone, and keep coming for so many ms.
    void Drop(ParticleEmitter emitter, const Tract& tract, int stopEmittingDelay);

    void OnMatchClearing() override;
    void OnTractCaptured(const Tract& tract) override;
    void OnThingDeconstructed(const Thing& thing, const ResourceAmounts& refund) override;
    void OnThingFell(const Thing& thing) override;
    void OnThingLevellingUp(const Thing& thing) override;
    void OnThingHealed(const Thing& thing) override;
    void OnThingResurrected(const Thing& thing) override;
    void OnThingFellAsleep(const Thing& thing) override;
    void OnThingSnored(const Thing& thing) override { CreateSleepingEffect(thing); }
    void OnThingExploded(const Thing& thing) override;
    void OnBossDefeated(const Thing& boss) override;
    void OnArrowBurst(const Arrow& arrow) override;

    const ParticleStyles styles;

private:
    struct DroppableParticles {
        ParticleEmitter emitter;
        const Tract* tract;
        int emittingTimeLeft;
    };

    struct SplashEffect {
        Vec2 position;
        float targetScale;
        Color tint;
        float scale = targetScale / 10;
        int age = 0;
    };

    struct SleepingZ {
        Vec2 position;
        float duration;  // in seconds of real time, which a pause does not stop
        float drift;
        float age = 0;
    };

    void CreateParticlesInWorld(const ParticleStyle& style, int count, const Tract& tract, Vec2 position);
    void CreateParticlesInWorld(const ParticleStyle& style, int count, const Thing& thing);
    void CreateSplashEffect(V2Int point, int radius, Color tint);
    void UpdateParticles(const ViewFrame& frame);
    void UpdateSplashes(const ViewFrame& frame);
    void UpdateSleepingZs(const ViewFrame& frame);

    Stage& stage_;
    std::vector<DroppableParticles> particles_;
    std::vector<SplashEffect> splashes_;
    std::vector<SleepingZ> sleepingZs_;
};

}  // namespace tl
