#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/e2e/real_game.h"

namespace tl {
namespace {

using testing::HasSubstr;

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

    void MarchGuardTo(int dx, int dy) {
        constexpr int kArrived = 900;
        const V2Int goal = twin->AtHome(dx, dy);
        EXPECT_GT(GuardsDistanceFrom(goal), 2 * kArrived);
        Drag(twin->PixelOf(twin->AtHome(-5200, 4000)), twin->PixelOf(twin->AtHome(5200, -4000)));
        ClickAt(twin->PixelOf(goal));
        ClickThrough({"Deselect"});
        PeekUntil("the guard's arrival", [&] { return GuardsDistanceFrom(goal) < kArrived; });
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
    MarchGuardTo(1500, 500);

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
    MarchGuardTo(-1500, 500);
    Buy(kind::Worker, 0, 1500);

    const std::string analytics = dataFolder.Read("analytics.jsonl").value_or("");
    for (const char* event : {"levelStart", "thingTrained", "levelQuitted", "applicationQuit", "levelLoaded"}) {
        EXPECT_THAT(analytics, HasSubstr(event));
    }
}

}  // namespace
}  // namespace tl
