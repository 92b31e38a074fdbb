#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets.h"

// What the screens for saving and loading share.

namespace tl {

class MainMenuButtons;
class Stage;

inline constexpr float kSaveWindowWidth = 760;

// A well that scrolls, and says so when it holds no file.
Panel FileList(Stage& stage, std::string name, ScrollList*& rows);
Button FileButton(Stage& stage, std::string_view fname, Widget::Handler action);

// Whether an entry is open in this run of the game. While it is not, this offers the video whose completion opens it.
bool PassGate(MainMenuButtons& menus, bool isOpen, std::string offerName, std::string_view phrase,
              std::function<void()> complete);

// A dialog named "Failure", over a screen that stays as it was. The detail, such as a folder, stands beneath the
// reason word for word; `closed` runs when the player closes the dialog.
void ShowFailure(MainMenuButtons& menus, std::string_view phrase, std::string detail = {},
                 std::function<void()> closed = {});

}  // namespace tl
