#pragma once

#include <functional>

namespace tl {

// What the menus ask of the layers beside them.
struct MenuLinks {
    std::function<void()> delayEscape = [] {};
    std::function<void()> cancelAttackMoveMode = [] {};

    std::function<void()> requestFullScreenIfDue = [] {};
    std::function<void()> requestInterstitialIfDue = [] {};
    std::function<void()> playRewardedVideo = [] {};
    // The handler runs once, when a rewarded video has next been watched to its end, whoever asked for it.
    std::function<void(std::function<void()>)> onNextCompletion = [](auto) {};
    // Asks whether to play a rewarded video.
    std::function<void()> showTips = [] {};
    std::function<void(bool)> showRewardPanel = [](bool) {};
};

}  // namespace tl
