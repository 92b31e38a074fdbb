#pragma once

#include <string_view>

#include "content/localization_manager.h"
#include "platform/files.h"

namespace tl {

// What the start-up and the start menu cannot do without: the front cover shown while the game loads, the start
// screen's background and title, and the sheet of the game's own language, which its texts are read from and which
// stands in for any other that cannot be found. Without one of them the game would open broken, so it does not start.
inline constexpr Indispensable kIndispensableAssets[] = {
    {"img/ui/cover.png"},
    {"img/ui/menu_background.png"},
    {"img/ui/logo.png"},
    {"Localization/Simplified Chinese.csv",
     [](std::string_view sheet) {
         return LocalizationManager::WhyUnusable(LocalizationManager::kDefaultSheet, sheet);
     }},
};

class Stage;
class Widget;

// Brings the game up behind the front cover, a step each frame so that the window stays alive.
class StartUp {
public:
    explicit StartUp(Stage& stage);

    // True with the last step, which also takes the cover away.
    bool Step();

private:
    void ApplyStoredSettings();

    Stage& stage_;
    Widget& frontCover_;
    int importingStep_ = 0;
};

}  // namespace tl
