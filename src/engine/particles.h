#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace tl {

class Random;

// Each particle draws its own value from the span.
struct Spread {
    float least = 0;
    float most = 0;
};

// Lengths are world units, times seconds and angles degrees anticlockwise from the right.
struct ParticleStyle {
    Sprite sprite;  // plain squares when missing
    float perSecond = 0;
    Vec2 area;  // half the width and height of the ellipse they start in
    Spread lifetime{1, 1};
    Spread direction{0, 360};
    Spread speed{0.5F, 1};
    Vec2 gravity;
    float drag = 0;  // the share of its speed lost in a second, roughly
    Spread size{0.1F, 0.1F};
    float endSize = 1;  // times the size it started with
    Spread spin;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    bool additive = false;
};

// A source of particles. Those it has let go stay behind when it moves.
class ParticleEmitter {
public:
    // The style must outlive the emitter.
    ParticleEmitter(const ParticleStyle& style, Random& random, Vec2 position = {})
        : position(position), style_(&style), random_(&random) {}

    void Burst(int count);
    void Update(float seconds);
    void Draw(DrawList& world, Depth depth) const;
    // Nothing shows and nothing more will come.
    bool IsSpent() const { return particles_.empty() && (!emitting || style_->perSecond <= 0); }

    Vec2 position;
    bool emitting = true;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float lifetime;
        float age = 0;
    };

    const ParticleStyle* style_;
    Random* random_;
    std::vector<Particle> particles_;
    float owed_ = 0;
};

}  // namespace tl
