#pragma once

#include "menus/menu_screen.h"
#include "menus/vault/treasury.h"

namespace tl {

enum class VaultEntrance { StartMenu, Victory };

// The vault's screen. On the first visit the doors stay shut until its help has been read.
class TreasureMenu : public MenuScreen {
public:
    explicit TreasureMenu(MainMenuButtons& menus);

    void ShowTreasureMenu(VaultEntrance entrance);

    Treasury treasury;

private:
    void Update() override;
    Panel HelpModal();
    void HideTreasuryHelpModal();
    void TreasuryContinueOption();

    VaultEntrance entrance_ = VaultEntrance::StartMenu;
};

}  // namespace tl
