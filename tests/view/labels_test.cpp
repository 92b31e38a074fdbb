#include <fmt/core.h>

#include <map>
#include <set>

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

// The labels on the screen of the ranks asked for, and the badges among them, side by side; none may cover another.
void ExpectNoneCovered(const Scene& scene, std::string_view where,
                       std::initializer_list<int> ranks = {label_rank::Boss, label_rank::Bubble,
                                                           label_rank::FlyingNumber}) {
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Rect& badge : scene.game.engine.canvas.AreasKeptClearOfWorldLabels()) boxes.emplace_back("badge", badge);
    for (const DrawList::PlacedLabel& label : scene.game.engine.world.PlacedLabels()) {
        if (std::ranges::find(ranks, label.rank) == ranks.end()) continue;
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

// Workers bring their loads to a storehouse 40 times a second, and the numbers rise over it in a crowd. Each drawn
// number rises with its fellows: it may glide a few pixels a frame to a place of its own, but never jumps, never comes
// back once it has gone, and stands over another only for a moment.
TEST(LabelsOnScreen, NumbersOverABusyStorehouseRiseSteadilyAndApart) {
    constexpr int kDeliveriesPerSecond = 40;
    constexpr float kGlide = 6;            // pixels a frame beyond the rise
    constexpr int kMomentOfCovering = 30;  // frames
    Scene scene({.offscreenSize = Resolution{1920, 1080}});
    scene.Spawn(kind::Storehouse, slot::You, scene.AtHome(0, -600));
    std::vector<const Thing*> workers;
    for (int i = 0; i < 12; ++i) {
        workers.push_back(
            &scene.Spawn(kind::Worker, slot::You, scene.AtHome((i % 6) * 100 - 250, -700 - (i / 6) * 80)));
    }
    const float risePerFrame = 0.3F * scene.game.engine.camera.PixelsPerUnit() / 60;

    std::map<std::uint64_t, Rect> drawnBefore;
    std::set<std::uint64_t> everDrawn;
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> covering;  // frames in a row
    int delivered = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        for (; delivered * 60 < frame * kDeliveriesPerSecond; ++delivered) {
            const Thing& worker = *workers[static_cast<std::size_t>(delivered * 7) % workers.size()];
            scene.general.listener.OnResourceGained(worker, scene.You(), resource::Gold, 5 + delivered % 5,
                                                    Income::Work);
        }
        scene.Frames(1);
        std::map<std::uint64_t, Rect> drawn;
        for (const DrawList::PlacedLabel& label : scene.game.engine.world.PlacedLabels()) {
            if (label.rank == label_rank::FlyingNumber) drawn[label.serial] = label.box;
        }
        for (const auto& [serial, box] : drawn) {
            if (const auto before = drawnBefore.find(serial); before != drawnBefore.end()) {
                const Vec2 moved = box.Min() - before->second.Min() + Vec2{0, risePerFrame};
                EXPECT_LE(moved.Length(), kGlide) << "number " << serial << " at frame " << frame;
            } else {
                EXPECT_FALSE(everDrawn.contains(serial)) << "number " << serial << " came back at frame " << frame;
            }
            everDrawn.insert(serial);
        }
        std::map<std::pair<std::uint64_t, std::uint64_t>, int> stillCovering;
        for (auto a = drawn.begin(); a != drawn.end(); ++a) {
            for (auto b = std::next(a); b != drawn.end(); ++b) {
                if (a->second.Overlap(b->second).Empty()) continue;
                const int frames = (stillCovering[{a->first, b->first}] = covering[{a->first, b->first}] + 1);
                EXPECT_LE(frames, kMomentOfCovering) << "numbers " << a->first << " and " << b->first;
            }
        }
        covering = std::move(stillCovering);
        drawnBefore = std::move(drawn);
    }
    EXPECT_GT(everDrawn.size(), 150U);
    scene.platform.SaveScreenshot("labels_storehouse_1920x1080");
}

// A player turns the wheel a notch at a time, in and out, over a boss that stands under its tract's badge and speaks.
// In every frame, while its words last, "BOSS" and the boss's words stand clear of the badge and of each other, and
// neither goes.
TEST(LabelsOnScreen, TheBossAndItsWordsStayClearOfTheBadgeWhileThePlayerZooms) {
    constexpr int kFramesANotch = 12;
    for (const Resolution size : {Resolution{1280, 720}, Resolution{1920, 1080}}) {
        Scene scene({.offscreenSize = size});
        const Crowd crowd = GatherCrowd(scene);
        scene.stage.cameraMoves.Restore(MapToWorld(crowd.boss->tract->currentPos + V2Int{-1800, 2200}),
                                        CameraMoves::kDefaultCameraDistance);
        scene.Frames(2);
        PutUnderTheBadge(scene, *crowd.boss);
        Speak(scene, {crowd.boss}, "+300");
        for (int notch = 0; notch < 16; ++notch) {
            scene.platform.input.ReportWheel(notch / 3 % 2 == 0 ? 1 : -1);
            for (int frame = 0; frame < kFramesANotch; ++frame) {
                scene.Frames(1);
                const std::string where = fmt::format("{}x{} at {:.2f}, frame {} of notch {}", size.width, size.height,
                                                      scene.stage.cameraMoves.CameraDistance(), frame, notch);
                EXPECT_EQ(CountOf(scene, label_rank::Boss), 1) << where;
                EXPECT_EQ(CountOf(scene, label_rank::Bubble), 1) << where;
                ExpectNoneCovered(scene, where, {label_rank::Boss, label_rank::Bubble});
            }
        }
    }
}

}  // namespace
}  // namespace tl
