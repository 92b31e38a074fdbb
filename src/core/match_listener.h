#pragma once

#include <string_view>
#include <vector>

#include "content/resource_type.h"
#include "things/thing_events.h"

namespace tl {

class Arrow;
class Player;
class Thing;
class Tract;
struct TechType;
struct V2Int;

enum class MatchResult {
    Lost,  // also while the match is running
    Won,
    Quit,
};

// The stored settings that something outside the simulation has to act on.
enum class Setting { Sound, Music, FullScreen, Resolution, UIScale };

// Everything that the simulation tells the outside. Nothing that a listener does here may change the match;
// it answers with orders.
class MatchListener {
public:
    virtual ~MatchListener() = default;

    // --- The match ---

    // Before the old match is cleaned up, once for each attempt at a map: the "levelStart" event; the menu theme
    // stops and the in-game interface is laid out.
    virtual void OnMatchStarting() {}
    // Every thing, tract, projectile, corpse and player is about to go without an event of its own: drop what was
    // made for them (views, badges, bubbles, selection, sounds and their repeat suppression).
    virtual void OnMatchClearing() {}
    // The map stands: menus hide, the command card, the camera, the sky and the resource bar are reset, and unless
    // this is the device's `firstMatchEver` a full-screen advert is due. The match waits, paused, for the briefing
    // unless `General::noMoreIntro` is set, in which case the camera's opening zoom runs at once.
    virtual void OnMatchStarted(bool /*firstMatchEver*/) {}
    // In each world refresh, just before the computer players: a held press on the map buys again.
    virtual void OnWorldRefreshed() {}
    // The countdown to victory has begun: the music gives way to the victory sound.
    virtual void OnVictoryCertain() {}
    // The match is over and paused: the "levelWon", "levelLost" or "levelQuitted" event, the defeat sound, silence
    // in the tracts and the statistics screen.
    virtual void OnMatchEnded(MatchResult /*result*/) {}
    // A load will run in `delay` ms: the "other_loading" overlay shows for that long.
    virtual void OnLoadPending(int /*delay*/) {}
    // The pending load has run: the interface shows, with the command card's first group.
    virtual void OnLoadFinished() {}
    // A line for the network log panel.
    virtual void OnNetworkLog(std::string_view /*line*/) {}
    // Its new value is in `General::settings`.
    virtual void OnSettingChanged(Setting /*setting*/) {}

    // --- Players and their orders ---

    // A research order was carried out: the "techResearched" event.
    virtual void OnTechResearched(const Player& /*player*/, const TechType& /*tech*/) {}
    // The local player asked for a transport's cargo: the interface selects it alone.
    virtual void OnCargoSelected(const Thing& /*cargo*/) {}
    // Just before the thing is destroyed: dust rises, and a white label 500 above it names each refund that is not 0.
    virtual void OnThingDeconstructed(const Thing& /*thing*/, const ResourceAmounts& /*refund*/) {}

    // --- Tracts ---

    // All tracts, corridors and start things of a new map stand: the camera jumps to the local player's start.
    virtual void OnMapGenerated() {}
    // At every discovery by a visible player, also of a tract that is shown already: its ambient sound starts.
    virtual void OnTractShown(const Tract& /*tract*/) {}
    // The local player has taken it, later than the match's first second: the capture sound at its centre.
    virtual void OnTractCaptured(const Tract& /*tract*/) {}
    // A computer player has sent things against this tract of the local player's: a badge, unless it is in view.
    virtual void OnTractAttacked(const Tract& /*tract*/) {}

    // --- What the factory makes ---

    // The first event about it. It is fully set up, but enters the lists, and takes what a request hands on,
    // afterwards.
    virtual void OnThingCreated(const Thing& /*thing*/) {}
    // After OnThingCreated, for a requested thing: it joins the local selection if `other` is in it.
    virtual void OnThingSelectedWith(const Thing& /*thing*/, const Thing& /*other*/) {}
    // After OnThingCreated, for a level-up: it takes over the selection and the control groups of the thing that
    // had the id `preLevelUpThingPid`.
    virtual void OnThingReplaced(const Thing& /*successor*/) {}
    // It is in flight.
    virtual void OnArrowCreated(const Arrow& /*arrow*/) {}

    // --- Things ---

    // These fire in hidden tracts too; sounds and effects are for visible ones.

    // It has left every list, and is still readable until the end of the step: it leaves the selection and its view
    // goes.
    virtual void OnThingDestroyed(const Thing& /*thing*/) {}
    // It died a visible death, just before OnThingDestroyed: the death sounds of its `soundSet`; if its kind leaves a
    // corpse, its flames and frost stay behind.
    virtual void OnThingFell(const Thing& /*thing*/) {}
    // It is about to be destroyed, and later in the step a thing whose `preLevelUpThingPid` is its `permaId` takes over
    // its selection and control groups. Sparkles and the level-up sound.
    virtual void OnThingLevellingUp(const Thing& /*thing*/) {}
    // The blow lands or the projectiles leave: the hit or launch sound, and the attack animation's delivery frame.
    virtual void OnThingAttacked(const Thing& /*attacker*/, const Thing& /*target*/) {}
    // It lost health to anything but poison or fire: the damage flash.
    virtual void OnThingHit(const Thing& /*thing*/) {}
    // It gained health other than by regeneration or life steal: the heal flash.
    virtual void OnThingHealed(const Thing& /*thing*/) {}
    // A healer has tended it, or its death has healed its killer's side: the heal sound.
    virtual void OnHealingCast(const Thing& /*at*/) {}
    // The worker took a load from the node: one of the node's harvest sounds.
    virtual void OnThingHarvested(const Thing& /*worker*/, const Thing& /*node*/) {}
    // A floating label at the thing, in the resource's colour.
    virtual void OnResourceGained(const Thing& /*at*/, const Player& /*player*/, int /*resourceId*/, int /*amount*/,
                                  Income /*income*/) {}
    // A white floating label near the altar.
    virtual void OnAltarGaveXp(const Thing& /*altar*/, int /*amount*/) {}
    // A speech bubble may show.
    virtual void OnThingSpoke(const Thing& /*thing*/, Remark /*remark*/) {}
    // Three sleeping marks rise.
    virtual void OnThingFellAsleep(const Thing& /*thing*/) {}
    // One sleeping mark rises: every 2.5 s of sleep, and at an order that it sleeps through.
    virtual void OnThingSnored(const Thing& /*thing*/) {}
    // An orb sets out from the point to follow it; orbs beyond its `extraLives` go.
    virtual void OnExtraLifeGained(const Thing& /*thing*/, const V2Int& /*from*/) {}
    // An extra life has saved it: the resurrection particles.
    virtual void OnThingResurrected(const Thing& /*thing*/) {}
    // Its death is an explosion: the splash effect and an explosion sound.
    virtual void OnThingExploded(const Thing& /*thing*/) {}
    // The creation sound.
    virtual void OnMysteryBoxOpened(const Thing& /*box*/) {}
    // The hunted boss is dead: the camera shakes twice.
    virtual void OnBossDefeated(const Thing& /*boss*/) {}
    // A projectile has struck its one target: the arrow's hit sound.
    virtual void OnArrowHit(const Arrow& /*arrow*/, const Thing& /*target*/) {}
    // A projectile without a line attack bursts over an area: camera shake, splash effect, explosion or frost sound.
    virtual void OnArrowBurst(const Arrow& /*arrow*/) {}
    // It has arrived and lies spent on the ground.
    virtual void OnArrowSpent(const Arrow& /*arrow*/) {}
    // Its flight is over, however it ended: its view goes and its trail stays behind.
    virtual void OnArrowRemoved(const Arrow& /*arrow*/) {}
};

// Passes every event on to any number of listeners, in the order in which they were added.
class MatchListeners final : public MatchListener {
public:
    void Add(MatchListener& listener) { listeners_.push_back(&listener); }
    void Remove(MatchListener& listener) { std::erase(listeners_, &listener); }

    // --- The match ---
    void OnMatchStarting() override { Tell(&MatchListener::OnMatchStarting); }
    void OnMatchClearing() override { Tell(&MatchListener::OnMatchClearing); }
    void OnMatchStarted(bool firstMatchEver) override { Tell(&MatchListener::OnMatchStarted, firstMatchEver); }
    void OnWorldRefreshed() override { Tell(&MatchListener::OnWorldRefreshed); }
    void OnVictoryCertain() override { Tell(&MatchListener::OnVictoryCertain); }
    void OnMatchEnded(MatchResult result) override { Tell(&MatchListener::OnMatchEnded, result); }
    void OnLoadPending(int delay) override { Tell(&MatchListener::OnLoadPending, delay); }
    void OnLoadFinished() override { Tell(&MatchListener::OnLoadFinished); }
    void OnNetworkLog(std::string_view line) override { Tell(&MatchListener::OnNetworkLog, line); }
    void OnSettingChanged(Setting setting) override { Tell(&MatchListener::OnSettingChanged, setting); }

    // --- Players and their orders ---
    void OnTechResearched(const Player& player, const TechType& tech) override {
        Tell(&MatchListener::OnTechResearched, player, tech);
    }
    void OnCargoSelected(const Thing& cargo) override { Tell(&MatchListener::OnCargoSelected, cargo); }
    void OnThingDeconstructed(const Thing& thing, const ResourceAmounts& refund) override {
        Tell(&MatchListener::OnThingDeconstructed, thing, refund);
    }

    // --- Tracts ---
    void OnMapGenerated() override { Tell(&MatchListener::OnMapGenerated); }
    void OnTractShown(const Tract& tract) override { Tell(&MatchListener::OnTractShown, tract); }
    void OnTractCaptured(const Tract& tract) override { Tell(&MatchListener::OnTractCaptured, tract); }
    void OnTractAttacked(const Tract& tract) override { Tell(&MatchListener::OnTractAttacked, tract); }

    // --- What the factory makes ---
    void OnThingCreated(const Thing& thing) override { Tell(&MatchListener::OnThingCreated, thing); }
    void OnThingSelectedWith(const Thing& thing, const Thing& other) override {
        Tell(&MatchListener::OnThingSelectedWith, thing, other);
    }
    void OnThingReplaced(const Thing& successor) override { Tell(&MatchListener::OnThingReplaced, successor); }
    void OnArrowCreated(const Arrow& arrow) override { Tell(&MatchListener::OnArrowCreated, arrow); }

    // --- Things ---
    void OnThingDestroyed(const Thing& thing) override { Tell(&MatchListener::OnThingDestroyed, thing); }
    void OnThingFell(const Thing& thing) override { Tell(&MatchListener::OnThingFell, thing); }
    void OnThingLevellingUp(const Thing& thing) override { Tell(&MatchListener::OnThingLevellingUp, thing); }
    void OnThingAttacked(const Thing& attacker, const Thing& target) override {
        Tell(&MatchListener::OnThingAttacked, attacker, target);
    }
    void OnThingHit(const Thing& thing) override { Tell(&MatchListener::OnThingHit, thing); }
    void OnThingHealed(const Thing& thing) override { Tell(&MatchListener::OnThingHealed, thing); }
    void OnHealingCast(const Thing& at) override { Tell(&MatchListener::OnHealingCast, at); }
    void OnThingHarvested(const Thing& worker, const Thing& node) override {
        Tell(&MatchListener::OnThingHarvested, worker, node);
    }
    void OnResourceGained(const Thing& at, const Player& player, int resourceId, int amount, Income income) override {
        Tell(&MatchListener::OnResourceGained, at, player, resourceId, amount, income);
    }
    void OnAltarGaveXp(const Thing& altar, int amount) override { Tell(&MatchListener::OnAltarGaveXp, altar, amount); }
    void OnThingSpoke(const Thing& thing, Remark remark) override { Tell(&MatchListener::OnThingSpoke, thing, remark); }
    void OnThingFellAsleep(const Thing& thing) override { Tell(&MatchListener::OnThingFellAsleep, thing); }
    void OnThingSnored(const Thing& thing) override { Tell(&MatchListener::OnThingSnored, thing); }
    void OnExtraLifeGained(const Thing& thing, const V2Int& from) override {
        Tell(&MatchListener::OnExtraLifeGained, thing, from);
    }
    void OnThingResurrected(const Thing& thing) override { Tell(&MatchListener::OnThingResurrected, thing); }
    void OnThingExploded(const Thing& thing) override { Tell(&MatchListener::OnThingExploded, thing); }
    void OnMysteryBoxOpened(const Thing& box) override { Tell(&MatchListener::OnMysteryBoxOpened, box); }
    void OnBossDefeated(const Thing& boss) override { Tell(&MatchListener::OnBossDefeated, boss); }
    void OnArrowHit(const Arrow& arrow, const Thing& target) override {
        Tell(&MatchListener::OnArrowHit, arrow, target);
    }
    void OnArrowBurst(const Arrow& arrow) override { Tell(&MatchListener::OnArrowBurst, arrow); }
    void OnArrowSpent(const Arrow& arrow) override { Tell(&MatchListener::OnArrowSpent, arrow); }
    void OnArrowRemoved(const Arrow& arrow) override { Tell(&MatchListener::OnArrowRemoved, arrow); }

private:
    template <typename Event, typename... Args>
    void Tell(Event event, const Args&... args) {
        for (MatchListener* listener : listeners_) (listener->*event)(args...);
    }

    std::vector<MatchListener*> listeners_;
};

}  // namespace tl
