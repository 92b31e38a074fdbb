/*
 * Lets particles go, moves them and adds them to a DrawList. Update first adds what has come due
 * and then steps every particle, the new ones included, before dropping those that have reached
 * their lifetime. Size and colour are not stepped: Draw works them out from age.
 */
#include "engine/particles.h"

#include <numbers>

#include "engine/random.h"

namespace tl {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Vec2 Heading(float turns) {
    return {std::cos(turns * kFullTurn), std::sin(turns * kFullTurn)};
}

}  // namespace

void ParticleEmitter::Burst(int count) {
    const auto draw = [this](Spread spread) { return random_->Between(spread.least, spread.most); };
    for (int i = 0; i < count; ++i) {
        // The root spreads them evenly: a quarter of the draws fall within half the radius, which
        // holds a quarter of the area.
        const float distance = std::sqrt(random_->Value());
        const Vec2 start = position + Heading(random_->Value()) * style_->area * distance;
        const Vec2 heading = Heading(draw(style_->direction) / 360);
        particles_.push_back(
            {start, heading * draw(style_->speed), draw(style_->size), draw(style_->spin), draw(style_->lifetime)});
    }
}

void ParticleEmitter::Update(float seconds) {
    // The fraction is carried over: 30 a second at 60 frames a second owes half a particle a
    // frame, so one goes every second frame.
    if (emitting) owed_ += style_->perSecond * seconds;
    const float due = std::floor(owed_);
    owed_ -= due;
    Burst(static_cast<int>(due));

    // An exponential, so that two half steps lose as much speed as one whole step.
    const float speedKept = std::exp(-style_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + style_->gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Draw(DrawList& world, Depth depth) const {
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const float size = particle.size * std::lerp(1.0F, style_->endSize, progress);
        const Color color = style_->startColor.Towards(style_->endColor, progress);
        if (!style_->sprite) {
            world.AddFill(Rect::Around(particle.position, {size, size}), color, depth);
            continue;
        }
        // Fitted by width: a picture 50 pixels wide is 0.5 units, so a size of 0.1 gives a scale
        // of 0.2.
        const float scale = size / style_->sprite.WorldSize().x;
        world.Add(style_->sprite, {.position = particle.position,
                                   .depth = depth,
                                   .scale = {scale, scale},
                                   .rotation = particle.spin * particle.age,
                                   .tint = color,
                                   .additive = style_->additive});
    }
}

}  // namespace tl
