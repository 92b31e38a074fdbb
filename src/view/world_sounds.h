/*
 * Declares the listener that gives match events their sounds; its two private helpers carry the
 * choice of hit sounds and the visibility test for the handlers.
 */
#pragma once

#include "core/match_listener.h"
#include "view/sound_catalogue.h"

namespace tl {

class General;
class ManageSound;

// The noises of fighting, working and dying. Only shown tracts are heard.
class WorldSounds : public MatchListener {
public:
    WorldSounds(ManageSound& sound, const General& general) : sound_(sound), general_(general) {}

    void OnTractCaptured(const Tract& tract) override;
    void OnThingAttacked(const Thing& attacker, const Thing& target) override;
    void OnArrowHit(const Arrow& arrow, const Thing& target) override;
    void OnArrowBurst(const Arrow& arrow) override;
    void OnThingExploded(const Thing& thing) override;
    void OnThingFell(const Thing& thing) override;
    void OnThingLevellingUp(const Thing& thing) override;
    void OnHealingCast(const Thing& at) override;
    void OnThingHarvested(const Thing& worker, const Thing& node) override;
    void OnResourceGained(const Thing& at, const Player& player, int resourceId, int amount, Income income) override;
    void OnMysteryBoxOpened(const Thing& box) override;

private:
    void PlayHitSound(const Thing& hitter, const Thing& target);
    // Plays one sound of the list at the thing's position, provided that its tract is visible.
    void PlaySoundRandom(const SoundList& list, const Thing& at);

    // Both references are borrowed, so the sound manager and the match must outlive this listener.
    // The match is only read, to learn who the local player is.
    ManageSound& sound_;
    const General& general_;
};

}  // namespace tl
