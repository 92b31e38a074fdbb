#pragma once

#include <string_view>
#include <vector>

namespace tl {

class Player;
class Thing;
class Tract;
struct TechType;

enum class MatchResult {
    Lost,  // also while the match is running
    Won,
    Quit,
};

// The stored settings that something outside the simulation has to act on.
enum class Setting { Sound, Music, FullScreen, Resolution, ScrollSpeed, ZoomSpeed, Quality, UIScale };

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
    // In each world refresh, just before the computer players: the action buttons and the placement cursor update.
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

    // The local player can now buy a kind that was locked: the command card's group is shown again.
    virtual void OnBuildableKindUnlocked() {}
    // Some player's research has opened further technologies: the command card's group is rebuilt.
    virtual void OnTechUnlocked() {}
    // A research order was carried out: the "techResearched" event.
    virtual void OnTechResearched(const Player& /*player*/, const TechType& /*tech*/) {}
    // The local player asked for a transport's cargo: the interface selects it alone.
    virtual void OnCargoSelected(const Thing& /*cargo*/) {}
    // Just before the thing is destroyed: a white label 500 above it names each refund that is not 0 (by resource id).
    virtual void OnThingDeconstructed(const Thing& /*thing*/, const std::vector<int>& /*refund*/) {}

    // --- Tracts ---

    // --- Things ---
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
    void OnBuildableKindUnlocked() override { Tell(&MatchListener::OnBuildableKindUnlocked); }
    void OnTechUnlocked() override { Tell(&MatchListener::OnTechUnlocked); }
    void OnTechResearched(const Player& player, const TechType& tech) override {
        Tell(&MatchListener::OnTechResearched, player, tech);
    }
    void OnCargoSelected(const Thing& cargo) override { Tell(&MatchListener::OnCargoSelected, cargo); }
    void OnThingDeconstructed(const Thing& thing, const std::vector<int>& refund) override {
        Tell(&MatchListener::OnThingDeconstructed, thing, refund);
    }

    // --- Tracts ---

    // --- Things ---

private:
    template <typename Event, typename... Args>
    void Tell(Event event, const Args&... args) {
        for (MatchListener* listener : listeners_) (listener->*event)(args...);
    }

    std::vector<MatchListener*> listeners_;
};

}  // namespace tl
