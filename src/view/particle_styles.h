#pragma once

#include "engine/particles.h"

namespace tl {

class Pictures;
struct ThingType;

// How every kind of particle looks and flies.
struct ParticleStyles {
    explicit ParticleStyles(const Pictures& pictures);

    // Null when its projectiles leave none.
    const ParticleStyle* TrailOf(const ThingType& shooter) const;

    // Bursts.
    ParticleStyle sparkles;
    ParticleStyle dust;
    ParticleStyle blood;
    ParticleStyle fireWorks;
    ParticleStyle resurrect;
    ParticleStyle healing;

    // Round a thing that ails.
    ParticleStyle burning;
    ParticleStyle frozen;
    ParticleStyle poisoned;

    // Behind a projectile.
    ParticleStyle lightTrail;
    ParticleStyle flameTrail;
    ParticleStyle darknessTrail;
    ParticleStyle poisonTrail;
    ParticleStyle waxTrail;
    ParticleStyle frostTrail;
};

}  // namespace tl
