#pragma once

#include "menus/menu_screen.h"

namespace tl {

// The aim of a fresh match and two tips. The match waits until it is dismissed.
class IntroText : public MenuScreen {
public:
    explicit IntroText(MainMenuButtons& menus);

    void Open();
    // Starts the match, whether or not the briefing still shows.
    void Click();

private:
    std::size_t GetNextTip() const;
    Panel TipRow(const char* name, const std::size_t& tip);

    std::size_t lastShowTip_ = 0;
};

}  // namespace tl
