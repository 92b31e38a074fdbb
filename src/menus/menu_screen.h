#pragma once

#include "engine/widgets/panel.h"

namespace tl {

class General;
class MainMenuButtons;
class Stage;

// One screen of the menus; at most one shows at a time. It lays itself out in its constructor, has a function that
// prepares it and calls `Show`, and is a member of MenuScreens.
class MenuScreen {
public:
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;
    virtual ~MenuScreen() = default;

    bool IsShown() const { return root_.visible; }

protected:
    // The name is that of the widget that holds the screen.
    MenuScreen(MainMenuButtons& menus, std::string name);

    // In place of the screen that shows now: over the menus' background, or over the darkened match.
    void Show();
    // Each frame while it shows.
    virtual void Update() {}
    // When another takes its place, or all menus hide.
    virtual void Closed() {}

    MainMenuButtons& menus_;
    Stage& stage_;
    General& general_;
    Panel& root_;  // as large as the canvas

private:
    friend class MainMenuButtons;
};

}  // namespace tl
