#pragma once

#include "menus/menu_screen.h"

namespace tl {

class ScrollList;
struct MatchLevel;
struct UnlockedItemData;

// Announces what the player's victories have unlocked, each item once.
class UnlockedMenu : public MenuScreen {
public:
    explicit UnlockedMenu(MainMenuButtons& menus);

    // With nothing to announce, the player goes straight on to the leaders.
    void OpenOrPassBy();

private:
    void ShowUnlockedMenu();
    Panel UpdateWithUnlockedItemData(const UnlockedItemData& item);
    Panel LevelRow(std::string_view titlePhrase, const MatchLevel& level);

    ScrollList* items_ = nullptr;
};

}  // namespace tl
