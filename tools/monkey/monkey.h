#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/input.h"

namespace tl {

class Widget;
struct TestGame;

// Works the whole game with pointer and keys by chance, leaning toward whatever it has tried least, and launches
// it again whenever it quits. The same seed plays the same way.
class Monkey {
public:
    using Counts = std::map<std::string, int>;

    struct Record {
        double seconds = 0;
        double matchSeconds = 0;  // of a match that was running
        Counts presses;           // by the widget's name
        Counts events;            // of the analytics
        Counts warnings;
        Counts faults;  // errors in the log, saves that would not load, and dead ends
    };

    explicit Monkey(std::uint64_t seed);
    ~Monkey();

    void PlayUntil(double seconds);
    // The game as it stands, for setting a scene to play on from.
    TestGame& Game() { return *game_; }

    Record record;

private:
    // monkey.cpp
    void LaunchGame();
    void Act();
    void ActInMatch();
    void ActInMenus();
    void Frames(int count);
    void TakeStock();
    void CheckSaves();
    bool Chance(float share) { return dice_.Value() < share; }

    // gestures.cpp
    bool PressSomeWidget();
    float AppealOf(const Widget& widget);
    void PressWithDebugKeys(Vec2 pixel);
    void WorkTheMap();
    void Fumble();
    void TapSomeKey();
    void TypeSomething();
    void PanToOwnThing();
    void Click(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Hold(const std::vector<Key>& keys, bool down);
    Vec2 SomePixel();
    Vec2 SomePlaceOnTheMap();

    Random dice_;
    std::unique_ptr<TestGame> game_;
    std::int64_t frameLag_ = 0;  // microseconds that each frame runs late
    int fruitlessActs_ = 0;
};

}  // namespace tl
