#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/app/test_game.h"
#include "support/e2e/process.h"
#include "support/e2e/virtual_desktop.h"

namespace tl {

// The program that players run, on a desktop of its own, known only by its window, its log and its files.
// A twin in this process is given the same input, and so can tell where a widget lies and how it should look.
class RealGame {
public:
    explicit RealGame(Resolution screenSize);
    // Fails the test on any line of the log that is worse than a warning.
    ~RealGame();

    // With whatever the data folder holds by then, and past the intro.
    void Launch();
    void QuitFromStartMenu();

    // Each click waits until the window shows its widget.
    void ClickThrough(std::initializer_list<std::string_view> names);
    void ClickAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void ZoomOut(int notches);
    void Tap(Key key);

    // Clicks a menu entry that asks for a video first, and again once that is over.
    void Unlock(std::string_view entry);
    // From the start menu.
    void StartFirstHunt();
    void LoadFromStartMenu(std::string_view fileName);

    // Takes a quick save, and puts the twin's match and camera where the real ones are.
    void Peek();
    void PeekUntil(std::string_view what, const std::function<bool()>& hasHappened);

    // Does the deed, and waits for a new line in the log that contains the text.
    void AwaitLogged(std::string_view text, const std::function<void()>& deed);
    void AwaitShown(std::string_view name);

    VirtualDesktop desktop;
    FolderFiles dataFolder;
    std::optional<Process> process;
    std::optional<TestGame> twin;

private:
    void LaunchTwin();
    void SkipIntro();
    // Gives up at once when the program has ended.
    void AwaitRunning(std::string_view what, const std::function<bool()>& hasHappened);
    std::string Log() const;
    int TimesLogged(std::string_view text) const;
};

}  // namespace tl
