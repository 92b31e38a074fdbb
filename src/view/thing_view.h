#pragma once

#include <optional>
#include <vector>

#include "engine/particles.h"
#include "geometry/v2int.h"
#include "view/frame_animation.h"

namespace tl {

class Effects;
class Stage;
struct ViewFrame;

// How one thing looks: its body (thing_view.cpp), and the rings, bars and signs about it (thing_view_marks.cpp).
class ThingView {
public:
    ThingView(const Thing& thing, Stage& stage, Effects& effects);

    // Its timers always run, but it is animated and drawn only while it is in view.
    void Update(const ViewFrame& frame);

    Sprite CurrentSprite() const;

    void Strike();
    void FlashVisualsForDamage();
    void FlashVisualsForHealing();
    void ShowSelectionTractFlash();
    // It leans by so many degrees the way it faces, and eases back.
    void Tilt(float degrees);
    void CreateOrb(V2Int from);
    void DropParticles();

    bool isSelected = false;
    bool isHovered = false;

private:
    // One of its extra lives, which tags along. In map units.
    struct Orb {
        Vec2 position;
        Vec2 offset;
        float comfyDist;
        float speed = 0;
    };

    void UpdateVisibilityToCamera(const ViewFrame& frame);
    void TweenVisuals(int dTime);
    void PopBigger();
    void EasePop();
    bool IsWading() const;
    Vec2 Foot() const;
    Depth BodyDepth(int nearer = 0) const;
    float PopScale() const { return static_cast<float>(effectScale_) / 1000; }
    Color Tint() const;
    bool HidesSomebody() const;
    void UpdateAnimatorAnimationWithSpeeds(WorldPose& pose, const ViewFrame& frame) const;
    void DrawBody(const ViewFrame& frame) const;
    void ShowCarringResource(const ViewFrame& frame) const;

    Vec2 Head() const;
    void DrawRings(const ViewFrame& frame) const;
    void UpdateHealthBar(const ViewFrame& frame);
    void UpdateXpBar(const ViewFrame& frame) const;
    void DrawBossLabel(const ViewFrame& frame) const;
    void DrawAilments(const ViewFrame& frame) const;
    void UpdateParticles(const ViewFrame& frame);
    void MoveOrbs(float seconds);
    void DrawOrbs(const ViewFrame& frame) const;

    const Thing& thing_;
    const ThingSprites& sprites_;
    Stage& stage_;
    Effects& effects_;
    int phase_;  // of whatever it does in a loop, in ms

    FrameAnimation animation_;
    bool visibleToCamera_ = false;
    bool showsHealthBar_ = false;
    int effectScale_ = 10;  // per mille
    float visualRotation_ = 0;
    float opacity_ = 1;
    int damageFlashTimer_ = 0;
    int healFlashTimer_ = 0;
    int selectionTractFlashTimer_ = 0;

    std::optional<ParticleEmitter> flameParticles_;
    std::optional<ParticleEmitter> freezeParticles_;
    std::optional<ParticleEmitter> poisonParticles_;
    std::vector<Orb> orbs_;
};

}  // namespace tl
