#pragma once

#include <functional>

namespace tl {

// What the menus ask of the layers beside them.
struct MenuLinks {
    std::function<void()> delayEscape;
    std::function<void()> cancelAttackMoveMode;
    std::function<void()> turnOffAllTractAmbients;

    std::function<void()> requestFullScreenIfDue;
    std::function<void()> requestGameOverAdvertIfDue;
    std::function<void()> requestInterstitialIfDue;
    std::function<void()> playRewardedVideo;
    // The handler runs once, when a rewarded video has next been watched to its end, whoever asked for it.
    std::function<void(std::function<void()>)> onNextCompletion;
    // Asks whether to play a rewarded video for a start bonus of that resource.
    std::function<void(int resourceId)> showTips;
    std::function<void(bool)> showRewardPanel;
};

}  // namespace tl
