#pragma once

#include <functional>
#include <memory>

#include "ads/ad_links.h"
#include "core/match_listener.h"

namespace tl {

class AdScene;
class Stage;

// The advertising layer as the rest of the game sees it.
class Advertising : public MatchListener {
public:
    explicit Advertising(Stage& stage);
    Advertising(const Advertising&) = delete;
    Advertising& operator=(const Advertising&) = delete;
    ~Advertising() override;

    // Before the in-game interface reads the keys.
    void Update();

    // None shows anything in the first minutes of a run, or soon after the last of its kind.
    void RequestFullScreenIfDue();
    void RequestGameOverAdvertIfDue();
    void RequestInterstitialIfDue();

    void PlayRewardedVideo();
    // The handler runs once, when a video has next been watched to its end, whoever asked for that video.
    void OnNextCompletion(std::function<void()> handler);

    // Asks whether to watch a video for a start bonus of that resource. The bonus is the caller's to give.
    void ShowTips(int resourceId);
    // The free units and resources beside the pause menu. There are none in a network match or a replay.
    void ShowRewardPanel(bool shown);

    // Where the facade, the mediation core and the networks' managers live.
    AdScene& Scene();

    void OnMatchClearing() override;
    void OnMatchStarted(bool firstMatchEver) override;
    void OnMatchEnded(MatchResult result) override;

    AdLinks links;

private:
    struct Parts;

    Stage& stage_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tl
