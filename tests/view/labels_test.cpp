#include <fmt/core.h>

#include "engine/engine.h"
#include "scene.h"
#include "view/depths.h"
#include "view/view_frame.h"

namespace tl {
namespace {

using testing::SizeIs;

struct Crowd {
    Thing* boss = nullptr;
    std::vector<Thing*> talkers;
};

// A boss under the strength badge of its tract, and six neighbours at home who all talk at once, with numbers
// rising over both.
Crowd GatherCrowd(Scene& scene) {
    Crowd crowd;
    Tract& lair = *scene.Home().connectedTracts.front();
    lair.Discover(true);
    crowd.boss = &scene.Spawn(kind::RedDragon, slot::Monsters, lair.currentPos);
    crowd.boss->isBoss = true;
    EXPECT_NE(lair.owner, &scene.You());
    for (int i = 0; i < 6; ++i) {
        crowd.talkers.push_back(&scene.Spawn(kind::Knight, slot::You, scene.AtHome(i * 450 - 1100, -800)));
    }
    return crowd;
}

// Its label would sit on the lower right of the badge.
void PutUnderTheBadge(Scene& scene, Thing& boss) {
    const Engine& engine = scene.game.engine;
    Widget* badge = scene.game.engine.canvas.Find(fmt::format("TractBadge{}", boss.tract->id));
    ASSERT_NE(badge, nullptr);
    const Rect onScreen = badge->Bounds();
    const Vec2 spot = engine.canvas.CanvasToScreen(onScreen.Max() - onScreen.Size() / 4);
    const float head = scene.stage.pictures.Of(*boss.thingType).height + 0.2F;
    boss.currentPos = WorldToMap(engine.camera.ScreenToWorld(spot) - Vec2{0, head});
}

// Once the earlier labels have gone.
void Speak(Scene& scene, const std::vector<Thing*>& speakers, std::string_view number) {
    scene.Seconds(2.1);
    for (const Thing* speaker : speakers) {
        scene.general.listener.OnThingSpoke(*speaker, Remark::OwnName);
        scene.view.CreateFlyingLabel(speaker->currentPos + V2Int{0, 900}, std::string(number), kWhite);
    }
    scene.Seconds(0.4);
}

// The labels on the screen, and the badges among them, side by side; none may cover another.
void ExpectNoneCovered(const Scene& scene, std::string_view where) {
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Rect& badge : scene.game.engine.canvas.AreasKeptClearOfWorldLabels()) boxes.emplace_back("badge", badge);
    for (const DrawList::PlacedLabel& label : scene.game.engine.world.PlacedLabels()) {
        boxes.emplace_back(fmt::format("label {}/{}", label.rank, label.serial), label.box);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_TRUE(boxes[i].second.Overlap(boxes[j].second).Empty())
                << where << ": " << boxes[i].first << " and " << boxes[j].first;
        }
    }
}

int CountOf(const Scene& scene, int rank) {
    return static_cast<int>(
        std::ranges::count(scene.game.engine.world.PlacedLabels(), rank, &DrawList::PlacedLabel::rank));
}

TEST(LabelsOnScreen, NoneCoversAnotherAtEitherSizeOrAnyZoom) {
    for (const Resolution size : {Resolution{1280, 720}, Resolution{1920, 1080}}) {
        Scene scene({.offscreenSize = size});
        const Crowd crowd = GatherCrowd(scene);
        const std::string screen = fmt::format("{}x{}", size.width, size.height);
        for (const float zoom :
             {CameraMoves::kCameraDistanceMin, CameraMoves::kDefaultCameraDistance, CameraMoves::kCameraDistanceMax}) {
            const std::string where = fmt::format("{} at {}", screen, zoom);
            const bool showsWords = zoom <= kFurthestReadingDistance;

            scene.stage.cameraMoves.Restore(MapToWorld(crowd.boss->tract->currentPos + V2Int{-1800, 2200}), zoom);
            scene.Frames(2);
            PutUnderTheBadge(scene, *crowd.boss);
            Speak(scene, {crowd.boss}, "+300");
            EXPECT_EQ(CountOf(scene, label_rank::Boss), 1) << where;
            EXPECT_THAT(scene.game.engine.canvas.AreasKeptClearOfWorldLabels(), testing::Not(testing::IsEmpty()));
            ExpectNoneCovered(scene, where);
            if (zoom == CameraMoves::kDefaultCameraDistance) scene.platform.SaveScreenshot("labels_boss_" + screen);

            scene.stage.cameraMoves.Restore(MapToWorld(scene.AtHome(0, 200)), zoom);
            Speak(scene, crowd.talkers, "+12");
            // From afar the words could not be read, so none is drawn.
            EXPECT_EQ(CountOf(scene, label_rank::Bubble), showsWords ? 6 : 0) << where;
            EXPECT_EQ(CountOf(scene, label_rank::FlyingNumber), showsWords ? 6 : 0) << where;
            ExpectNoneCovered(scene, where);
            if (zoom == CameraMoves::kDefaultCameraDistance) scene.platform.SaveScreenshot("labels_bubbles_" + screen);
        }
    }
}

}  // namespace
}  // namespace tl
