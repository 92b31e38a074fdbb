#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/e2e/patience.h"
#include "support/e2e/real_game.h"

namespace tl {
namespace {

using testing::HasSubstr;

constexpr int kArrived = 900;

// The map is drawn by chance, so every place is worked out from the last peek at the match.
struct FirstEveningOnScreen : testing::Test, RealGame {
    FirstEveningOnScreen() : RealGame({960, 540}) {}

    int Owned(int kindId) { return twin->You().thingsOfType[kindId]; }

    void Buy(int kindId, int dx, int dy) {
        const ThingType& type = twin->content.thingTypes[kindId];
        const int before = Owned(kindId);
        ClickThrough({type.technicalName});
        ClickAt(twin->PixelOf(twin->AtHome(dx, dy)));
        if (twin->IsShown("CancelButton")) ClickThrough({"CancelButton"});
        PeekUntil("a " + type.name, [&] { return Owned(kindId) > before; });
    }

    int GuardsDistanceFrom(V2Int place) {
        const auto& things = twin->You().things;
        const auto guard = std::ranges::find(things, kind::Guard, [](const Thing* own) { return own->thingType->id; });
        return guard == things.end() ? kTractPitch : V2Int::Distance((*guard)->currentPos, place);
    }

    // A click on a thing would select it, and send nobody there.
    V2Int OpenGroundAwayFromGuard() {
        const auto room = [this](V2Int place) {
            int nearest = GuardsDistanceFrom(place) > 2 * kArrived ? kTractPitch : 0;
            for (const Thing* thing : twin->Home().things) {
                nearest = std::min(nearest, V2Int::Distance(thing->currentPos, place));
            }
            return nearest;
        };
        std::vector<V2Int> places;
        for (const int dx : {-2000, -1000, 0, 1000, 2000}) {
            for (const int dy : {-2000, -1000, 0, 1000, 2000}) places.push_back(twin->AtHome(dx, dy));
        }
        return std::ranges::max(places, {}, room);
    }

    // Again and again, since a worker may walk under the pointer.
    void MarchGuard() {
        const V2Int goal = OpenGroundAwayFromGuard();
        Await("the guard's arrival", [&] {
            Drag(twin->PixelOf(twin->AtHome(-5200, 4000)), twin->PixelOf(twin->AtHome(5200, -4000)));
            ClickAt(twin->PixelOf(goal));
            Peek();
            return GuardsDistanceFrom(goal) < kArrived;
        });
        // Not for the twin, whose selection has gone with the peek.
        desktop.Operate("key --delay 0 Escape");
    }
};

TEST_F(FirstEveningOnScreen, AHuntIsBegunSavedAndPlayedOnAfterARelaunch) {
    Launch();
    StartFirstHunt();
    // The wheel also stops the camera's opening glide, after which the map holds still.
    ZoomOut(2);
    Peek();
    ASSERT_FALSE(HasFailure());
    const std::uint32_t seed = twin->general.seed;

    Buy(kind::Storehouse, 0, -1500);
    Buy(kind::Guard, -1500, 500);
    MarchGuard();

    Tap(Key::P);
    Unlock("SaveGame");
    AwaitLogged("Successfully saved", [&] { ClickThrough({"SaveGameTry"}); });
    ClickThrough({"MenuButton", "InGameMenu/Quit", "StatsMenu/Continue", "Back"});
    QuitFromStartMenu();
    ASSERT_TRUE(dataFolder.Delete(Saving::PathOf(Saving::kQuickSaveGameName)));
    const std::vector<FileEntry> saves = dataFolder.List(Saving::kSaveGameDirectory);
    ASSERT_EQ(saves.size(), 1);

    Launch();
    LoadFromStartMenu(saves.front().name);
    Peek();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(twin->general.seed, seed);
    EXPECT_EQ(Owned(kind::Storehouse), 1);
    MarchGuard();
    Buy(kind::Worker, 0, 1500);

    const std::string analytics = dataFolder.Read("analytics.jsonl").value_or("");
    for (const char* event : {"levelStart", "thingTrained", "levelQuitted", "applicationQuit", "levelLoaded"}) {
        EXPECT_THAT(analytics, HasSubstr(event));
    }
}

}  // namespace
}  // namespace tl
