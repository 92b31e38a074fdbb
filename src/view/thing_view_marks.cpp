/*
 * Draws what surrounds a thing's own picture: its rings and shadow, the health and XP bars, the
 * boss label, the signs of its ailments and the orbs of its extra lives. The facts come from the
 * thing itself, while the view keeps what must last between frames: whether the health bar is up,
 * the particle emitters and the orbs. Pictures go into the frame's draw list with a depth, and
 * many are placed from the foot or the head, so they follow the thing. CreateOrb adds an orb,
 * MoveOrbs trims and moves them, and DrawOrbs paints them.
 */
#include <algorithm>

#include "content/terrain_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "view/colors.h"
#include "view/depths.h"
#include "view/effects.h"
#include "view/map_space.h"
#include "view/stage.h"
#include "view/thing_view.h"
#include "view/view_frame.h"

namespace tl {
namespace {

constexpr Color kBarEdge = Color::Rgb(0x1B1530, 0.9F);
constexpr Color kXpColor = Color::Rgb(0xFFD23E);
constexpr float kBarEdgeWidth = 0.018F;

// It keeps its size on the screen as the camera draws back, so that the boss can be found from afar.
TextStyle BossLabel(float cameraDistance) {
    constexpr float kLargestScale = 3;  // any larger, it would seem to name the next tract
    // At twice the default distance the scale is 2, which gives size 60 and outline 6. Nearer than
    // the default it stays at 1.
    const float scale = std::clamp(cameraDistance / CameraMoves::kDefaultCameraDistance, 1.0F, kLargestScale);
    return {.face = Typeface::Title,
            .size = 30 * scale,
            .color = Color::Rgb(0xE02818),
            .align = anchor::kBottom,
            .outline = 3 * scale,
            .outlineColor = kWhite};
}

float BarWidth(const Thing& thing) {
    return thing.isBoss || thing.thingType->isBuilding ? 0.9F : 0.5F;
}

void DrawBar(DrawList& world, const Rect& area, int value, int most, Color color) {
    // The casts come before the division, since whole numbers would give 0 for a bar that is not
    // full: 150 of 600 fills a quarter. Both callers make sure that `most` is above zero.
    const float share = std::clamp(static_cast<float>(value) / static_cast<float>(most), 0.0F, 1.0F);
    // The backing and the fill share one depth, so the fill has to be added second to lie on top.
    world.AddFill(area.Grown(kBarEdgeWidth), kBarEdge, {layer::Bars});
    world.AddFill({area.x, area.y, area.width * share, area.height}, color, {layer::Bars});
}

Vec2 InMapUnits(V2Int point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

// PopScale counts here too, so the bars, the label and the stars move with the top of the picture
// while that scale changes.
Vec2 ThingView::Head() const {
    return Foot() + Vec2{0, sprites_.height * PopScale()};
}

void ThingView::DrawRings(const ViewFrame& frame) const {
    const ThingType& type = *thing_.thingType;
    const Pictures& pictures = stage_.pictures;
    const bool inWater = thing_.tract->terrainType->isWater;
    // Under the gate itself, half of a ring would hang in the sky; further in, it would seem to have lost its wearer.
    const V2Int ground =
        thing_.wallPoint ? (thing_.wallPoint->attackPointInside + thing_.currentPos) / 2 : thing_.currentPos;
    const auto lay = [&](const Sprite& sprite, Depth depth, Color tint, float size = 1) {
        const float scale = size * PopScale();
        frame.world.Add(
            sprite,
            {.position = MapToWorld(ground) + kGroundLift, .depth = depth, .scale = {scale, scale}, .tint = tint});
    };

    if (type.canHaveShadow && !inWater && !type.isWall) lay(sprites_.shadow, {layer::Shadows}, kWhite);
    // The local player's own things go without an owner ring. For the others the owner's id picks
    // the colour, so an attackable thing must have a player.
    if (type.canBeAttacked && thing_.player != stage_.general.locallyControlledPlayer) {
        lay(inWater ? sprites_.ownerRingWater : sprites_.ownerRing, {layer::Rings}, OwnerRingColor(thing_.player->id));
    }

    // A selected or flashing thing gets the strong colour even if it is hovered as well; hovering
    // alone gives the faint one.
    const bool isMarked = isSelected || selectionTractFlashTimer_ > 0;
    if (isMarked || isHovered) {
        const bool isLarge = (type.isBuilding && !type.isWall) || type.ownerSprite == picture::LargeOwnerRing;
        // The 1 lifts this ring above the owner ring, which lies at 0 in the same layer.
        lay(inWater ? pictures.selectionRingWater : pictures.selectionRing, {layer::Rings, 1},
            isMarked ? kColorSelected : kColorVeryTransparent, isLarge ? 1.6F : 1.0F);
    }
}

void ThingView::UpdateHealthBar(const ViewFrame& frame) {
    // A scratch this small neither brings the bar up nor takes it away.
    constexpr int kScratch = 300;
    // With an hpMax of 1000, a fall to 800 shows nothing and a fall to 650 brings the bar up.
    // Healing to 900 then leaves it up, and only full health or death takes it away.
    if (thing_.hp >= thing_.hpMax || thing_.hp <= 0) {
        showsHealthBar_ = false;
    } else if (thing_.hpMax - thing_.hp > kScratch) {
        showsHealthBar_ = true;
    }

    if (showsHealthBar_) {
        DrawBar(frame.world, Rect::Around(Head() + Vec2{0, 0.06F}, {BarWidth(thing_), 0.06F}), thing_.hp, thing_.hpMax,
                kPlayerColors[thing_.player->id].healthBar);
    }
}

void ThingView::UpdateXpBar(const ViewFrame& frame) const {
    // Half is rounded down, so an xpMax of 5 shows the bar from 2 on. Without the test for zero, a
    // thing with no XP to gain would pass the comparison and have its bar divided by zero.
    if (isSelected && thing_.xpMax > 0 && thing_.xp >= thing_.xpMax / 2) {
        DrawBar(frame.world, Rect::Around(Head() - Vec2{0, 0.02F}, {BarWidth(thing_), 0.035F}), thing_.xp, thing_.xpMax,
                kXpColor);
    }
}

void ThingView::DrawBossLabel(const ViewFrame& frame) const {
    const std::string& text = stage_.Phrase("boss_label");
    const TextStyle style = BossLabel(frame.cameraDistance);
    // The box is measured with the same text and the already scaled style that are drawn below, so
    // the room asked for matches the words.
    const LabelWish wish{.rank = label_rank::Boss,
                         .serial = static_cast<std::uint64_t>(thing_.permaId),
                         .box = AreaAroundPoint(stage_.engine.canvas.TextFonts(), text, style)};
    frame.world.AddLabelText(text, style, Head() + Vec2{0, 0.12F}, {layer::Labels}, wish);
}

void ThingView::DrawAilments(const ViewFrame& frame) const {
    const Pictures& pictures = stage_.pictures;
    // The phase is the view's own, so that neighbours with the same ailment need not flicker in
    // step.
    if (thing_.freezeDuration > 0) {
        frame.world.Add(pictures.freeze.FrameAt(frame.time + phase_),
                        {.position = Foot() + Vec2{0, 0.22F}, .depth = BodyDepth(3)});
    }
    if (thing_.burn.duration > 0) {
        frame.world.Add(pictures.flame.FrameAt(frame.time + phase_),
                        {.position = Head() - Vec2{0, 0.08F}, .depth = BodyDepth(3), .scale = {0.62F, 0.62F}});
    }
    if (thing_.stunDuration <= 0) return;
    constexpr int kOrbit = 900;
    // Three stars, with leads of 0, 300 and 600 ms on an orbit of 900, keep a third of a turn
    // apart.
    for (int lead = 0; lead < kOrbit; lead += kOrbit / 3) {
        // The second wave runs a quarter period ahead, 225 ms, which makes it the cosine to the
        // first one's sine, and so the pair goes round a circle.
        const Vec2 circling{frame.Wave(kOrbit, phase_ + lead), frame.Wave(kOrbit, phase_ + lead + kOrbit / 4)};
        // The circle is flattened to an ellipse seen from the side. A star on its lower half
        // passes in front of the body, and one on the upper half goes behind it.
        frame.world.Add(pictures.stunStar, {.position = Head() + circling * Vec2{0.28F, 0.08F},
                                            .depth = BodyDepth(circling.y < 0 ? 3 : -1),
                                            .scale = {0.55F, 0.55F},
                                            .tint = kXpColor});
    }
}

void ThingView::UpdateParticles(const ViewFrame& frame) {
    const auto update = [&](std::optional<ParticleEmitter>& emitter, const ParticleStyle& style, int duration) {
        const bool emits = duration > 0 && frame.hasFullDetail;
        // An emitter is made when it is first needed. Once there, it is still updated and drawn
        // after the ailment ends or the detail drops, so that the particles already in the air can
        // finish.
        if (!emitter && emits) emitter.emplace(style, stage_.engine.random);
        if (!emitter) return;
        emitter->emitting = emits;
        emitter->position = Foot() + kBodyLift;
        emitter->Update(frame.Seconds());
        emitter->Draw(frame.world, BodyDepth(4));
    };
    update(flameParticles_, effects_.styles.burning, thing_.burn.duration);
    update(freezeParticles_, effects_.styles.frozen, thing_.freezeDuration);
    update(poisonParticles_, effects_.styles.poisoned, thing_.poison.duration);
}

void ThingView::DropParticles() {
    constexpr int kSmoulderingTime = 4000;
    // Out of the camera's sight nothing is handed over, and the emitters stay with the view.
    if (!visibleToCamera_) return;
    // Flames and frost are handed to the effects, so they can go on after this view is gone.
    // Poison is not in the list and stays with the view.
    for (std::optional<ParticleEmitter>* emitter : {&flameParticles_, &freezeParticles_}) {
        if (*emitter) effects_.Drop(**emitter, *thing_.tract, kSmoulderingTime);
        emitter->reset();
    }
}

void ThingView::CreateOrb(V2Int from) {
    Random& random = stage_.engine.random;
    // Each orb draws its own resting place, up to 250 map units off on either axis, and its own
    // comfyDist, so that several orbs do not move as one.
    orbs_.push_back(
        {InMapUnits(from), {random.Between(-250, 250), random.Between(-250, 250)}, random.Between(300, 700)});
}

// The oldest orb is the first to be spent.
void ThingView::MoveOrbs(float seconds) {
    while (std::ssize(orbs_) > std::max(0, thing_.extraLives)) orbs_.erase(orbs_.begin());
    // Spent orbs are gone by now even in a paused frame. The braking below counts calls and not
    // seconds, so without this return it would go on while time stands still.
    if (seconds <= 0) return;
    for (Orb& orb : orbs_) {
        const Vec2 way = InMapUnits(thing_.currentPos) + orb.offset - orb.position;
        const float distance = way.Length();
        // An orb 2000 map units off flies at 3000 a second and slows as it comes nearer. Within
        // its comfyDist it loses a fifth of its speed at each call and drifts to rest.
        orb.speed = distance > orb.comfyDist ? distance * 1.5F : orb.speed * 0.8F;
        // Dividing by the distance turns the way into a bare direction; an orb already at its
        // place has none and would divide by zero.
        if (distance > 0) orb.position += way * (orb.speed * seconds / distance);
    }
}

void ThingView::DrawOrbs(const ViewFrame& frame) const {
    for (const Orb& orb : orbs_) {
        // comfyDist does not change after the orb is made, so it serves as a steady phase that
        // differs from orb to orb.
        const int phase = static_cast<int>(orb.comfyDist * 20);
        const Vec2 below = orb.position * Vec2{1, kSlant} / kMapUnitsPerWorldUnit;
        const Vec2 hover{0.3F * frame.Wave(4300, phase), 0.85F + 0.1F * frame.Wave(1900, phase)};
        // The depth comes from the ground below the orb and not from its raised position, so it is
        // sorted by where it hovers, like things that stand there.
        frame.world.Add(stage_.pictures.orb,
                        {.position = below + hover, .depth = StandingAt(below.y), .scale = {0.75F, 0.75F}});
    }
}

}  // namespace tl
