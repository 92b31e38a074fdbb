#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/platform/memory_platform.h"

namespace tl {

// Plays the player: works the pointer and the keys, and runs the frames that it takes.
// Widgets are named as for Widget::FindShown; one that is not shown fails the test.
class UiDriver {
public:
    // `update` is the game's work in the middle of each frame.
    UiDriver(
        MemoryPlatform& platform, Engine& engine, std::function<void()> update = [] {});

    // Each a sixtieth of a second long.
    void Frames(int count = 1);
    void Seconds(double seconds);

    // These scroll the widget into view. A click fails the test when something covers the widget's centre.
    void Hover(std::string_view name);
    void Click(std::string_view name);
    void ClickThrough(std::initializer_list<std::string_view> names);

    // In screen pixels.
    void MoveTo(Vec2 pixel);
    void Press();
    void Release();
    void ClickAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(float notches);
    Vec2 CentreOf(std::string_view name);

    void KeyDown(Key key);
    void KeyUp(Key key);
    void Tap(Key key);
    void Type(std::string text);

    bool IsShown(std::string_view name);
    // What the shown labels in a widget say, a line each; of the whole canvas without a name.
    std::string TextOf(std::string_view name = {});

private:
    Widget* Expect(std::string_view name);

    MemoryPlatform& platform_;
    Engine& engine_;
    std::function<void()> update_;
};

}  // namespace tl
