/*
 * Describes every particle effect as one of six shared motions dressed in a picture and two
 * colours, and picks the trail a shooter's projectiles leave. The constructor fills all the styles
 * once; TrailOf then hands out pointers into this object, so it must outlive their users. Pictures
 * are fetched by path, so none of the imports in Pictures has to run first.
 */
#include "view/particle_styles.h"

#include "content/thing_type.h"
#include "view/colors.h"
#include "view/pictures.h"

namespace tl {
namespace {

// Twenty degrees to either side of 90, which is straight up.
constexpr Spread kUpward{70, 110};

// The style is taken by value, so the shared motion stays untouched. The end colour's own alpha is
// dropped and replaced by 0, so particles fade out instead of vanishing at full strength.
ParticleStyle Dressed(ParticleStyle style, Sprite sprite, Color start, Color end) {
    style.sprite = sprite;
    style.startColor = start;
    style.endColor = end.WithAlpha(0);
    return style;
}

// This motion and the next three set no perSecond, for they serve bursts; fumes and trails flow
// steadily and do set it.
constexpr ParticleStyle kFountain{.area = {0.35F, 0.25F},
                                  .lifetime = {0.7F, 1.3F},
                                  .direction = kUpward,
                                  .speed = {0.7F, 2},
                                  .drag = 1.2F,
                                  .size = {0.2F, 0.42F},
                                  .endSize = 0.4F,
                                  .spin = {-120, 120}};
// Gravity points up here, unlike in the spatter and the starburst, so the cloud lifts while the
// strong drag brakes its outward push.
constexpr ParticleStyle kBillow{.area = {0.3F, 0.15F},
                                .lifetime = {0.4F, 0.8F},
                                .speed = {0.4F, 1.3F},
                                .gravity = {0, 0.8F},
                                .drag = 3,
                                .size = {0.25F, 0.45F},
                                .endSize = 1.8F,
                                .spin = {-60, 60}};
// Gravity is strong enough to bend the path within a short life. Leaving drag aside, a drop shot
// straight up at 2.2 turns round after 2.2 / 8, about 0.28 seconds, before even the shortest life
// of 0.35 ends.
constexpr ParticleStyle kSpatter{
    .lifetime = {0.35F, 0.55F}, .direction = {30, 150}, .speed = {1, 2.2F}, .gravity = {0, -8}, .size = {0.08F, 0.14F}};
constexpr ParticleStyle kStarburst{.lifetime = {1, 1.7F},
                                   .speed = {1.5F, 4},
                                   .gravity = {0, -1.2F},
                                   .drag = 1.8F,
                                   .size = {0.25F, 0.45F},
                                   .endSize = 0.3F,
                                   .spin = {-200, 200}};
// Six a second living about 0.8 seconds on average keeps some five particles in the air round each
// ailing thing.
constexpr ParticleStyle kFumes{.perSecond = 6,
                               .area = {0.25F, 0.25F},
                               .lifetime = {0.6F, 1},
                               .direction = kUpward,
                               .speed = {0.3F, 0.7F},
                               .size = {0.13F, 0.24F},
                               .endSize = 0.8F};
// With 130 a second and an average life of 0.45 seconds, each projectile carries nearly 60 live
// particles. Raising either number raises the drawing cost of every shot.
constexpr ParticleStyle kTrail{.perSecond = 130,
                               .area = {0.16F, 0.13F},
                               .lifetime = {0.3F, 0.6F},
                               .speed = {0.1F, 0.8F},
                               .drag = 2,
                               .size = {0.28F, 0.55F},
                               .endSize = 0.45F,
                               .spin = {-90, 90}};

}  // namespace

ParticleStyles::ParticleStyles(const Pictures& pictures) {
    const auto picture = [&](const char* name) { return pictures.Named(std::string("particles/") + name); };
    constexpr Color kGold = Color::Rgb(0xFFE45C);
    constexpr Color kEmber = Color::Rgb(0xFF6A2B);
    constexpr Color kCrimson = Color::Rgb(0xD8343C);
    constexpr Color kSand = Color::Rgb(0xEFE4CF, 0.85F);

    sparkles = Dressed(kFountain, picture("sparkle"), kGold, kWhite);
    // Sand is both start and end, so a puff keeps its hue and only fades, from 0.85 to 0.
    dust = Dressed(kBillow, picture("puff"), kSand, kSand);
    blood = Dressed(kSpatter, picture("drop"), kCrimson, kCrimson);
    fireWorks = Dressed(kStarburst, picture("sparkle"), kGold, Color::Rgb(0xFF5FA8));
    resurrect = Dressed(kFountain, picture("sparkle"), kWhite, Color::Rgb(0x7FD4FF));
    healing = Dressed(kFountain, picture("sparkle"), Color::Rgb(0xB9FF8A), kColorHappyGreen);

    burning = Dressed(kFumes, picture("flame"), kWhite, kEmber);
    frozen = Dressed(kFumes, picture("snowflake"), kWhite, kColorFrozen);
    poisoned = Dressed(kFumes, picture("bubble"), Color::Rgb(0xC6FF4D), kColorPoisoned);

    lightTrail = Dressed(kTrail, picture("glow"), Color::Rgb(0xFFFBD6), kGold);
    flameTrail = Dressed(kTrail, picture("flame"), kWhite, kEmber);
    darknessTrail = Dressed(kTrail, picture("puff"), Color::Rgb(0x3A1D5C), Color::Rgb(0x8A3FD0));
    poisonTrail = Dressed(kTrail, picture("bubble"), Color::Rgb(0xA6F03A), kColorPoisoned);
    waxTrail = Dressed(kTrail, picture("drop"), Color::Rgb(0xFFF0B8), Color::Rgb(0xE8C46A));
    frostTrail = Dressed(kTrail, picture("snowflake"), kWhite, Color::Rgb(0x5CC4FF));
}

// The order of the tests decides when several fit. A Darkness shooter that also burns gets the
// flame trail, yet a Light one keeps its light trail whether it burns or not. Without a positive
// lineAttackRadius there is no trail at all.
const ParticleStyle* ParticleStyles::TrailOf(const ThingType& shooter) const {
    const ArrowTrail trail = shooter.arrowParticles;
    if (trail == ArrowTrail::None || shooter.lineAttackRadius <= 0) return nullptr;
    if (trail == ArrowTrail::Light) return &lightTrail;
    if (shooter.burnDuration > 0) return &flameTrail;
    if (trail == ArrowTrail::Darkness) return &darknessTrail;
    if (shooter.poisonDuration > 0) return &poisonTrail;
    if (trail == ArrowTrail::Wax) return &waxTrail;
    // Frost comes last, so a Wax shooter that freezes still trails wax. Null is possible here even
    // though arrowParticles is not None, so callers must check the result.
    return shooter.freezeDuration > 0 ? &frostTrail : nullptr;
}

}  // namespace tl
