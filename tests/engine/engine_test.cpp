/*
 * Runs an engine on a platform held in memory and checks its loop, scheduler, sprites, atlas,
 * world, camera, particles and placed sounds. Most tests put pictures or sounds on the platform,
 * let the player run frames, and then read what the renderer or the audio has noted. What is to be
 * seen is added to the world anew on each frame through `update`.
 */
#include "engine/engine.h"

#include <gmock/gmock.h>

#include "engine/atlas.h"
#include "engine/particles.h"
#include "support/engine/ui_driver.h"

namespace tl {
namespace {

using testing::ElementsAre;

class EngineTest : public testing::Test {
protected:
    MemoryPlatform platform;
    Engine engine{platform.Bundle()};
    std::function<void()> update = [] {};
    // Looks `update` up on each call, so a test may replace it midway. The members above must be
    // built first, since the engine is made from the platform and the player holds both.
    UiDriver player{platform, engine, [this] { update(); }};
};

TEST_F(EngineTest, TheLoopIsPacedAndAStallIsNeitherLeaptNorMadeUpFor) {
    std::vector<std::int64_t> deltas;
    engine.Run([&] {
        deltas.push_back(engine.time.DeltaMicroseconds());
        platform.clock.Advance(deltas.size() == 2 ? 5'000'000 : 4'000);
        if (deltas.size() == 5) platform.system.Quit();
    });
    // Each delta tells of the frame before it. The 4 ms of work are padded to a sixtieth of a
    // second, the 5 s stall after the second frame is cut to 333 ms, and the next delta is an
    // ordinary one again.
    EXPECT_THAT(deltas, ElementsAre(0, 16'667, 333'000, 16'667, 16'667));
    EXPECT_GT(engine.time.RealSeconds(), 5);
}

TEST_F(EngineTest, TasksRunWhenDueAndMayStartAndCancelEachOther) {
    Scheduler& scheduler = engine.scheduler;
    std::string order;
    float progress = 0;
    TaskId cancelled = TaskId::None;
    scheduler.NextFrame([&] { scheduler.NextFrame([&] { order += "next "; }); });
    // Takes the id by reference, since it is only assigned on the next line.
    scheduler.After(0.25, [&] { scheduler.Cancel(cancelled); });
    cancelled = scheduler.After(0.5, [&] { order += "cancelled "; });
    scheduler.After(2, [&] { order += "scaled "; });
    scheduler.AfterRealSeconds(2, [&] { order += "real "; });
    const TaskId tween = scheduler.Tween(0.51, [&](float value) { progress = value; });

    player.Frames();
    EXPECT_EQ(order, "");
    player.Seconds(1);
    // Real time is now past 4 s, but scaled time takes the stall as a third of a second at most
    // and stands near 1.3 s. So the real task of 2 s runs and the scaled one does not.
    platform.clock.AdvanceSeconds(3);
    player.Frames();
    EXPECT_EQ(order, "next real ");
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(scheduler.IsPending(tween));
}

TEST_F(EngineTest, SpritesLoadByPathAndAreDecodedOnlyWhenSeen) {
    for (const char* path : {"img/trees/b", "img/trees/a", "img/trees/small/c"}) platform.AddPicture(path, 300, 50);
    platform.assets.Put("img/trees/broken.png", "no picture");
    EXPECT_FALSE(engine.sprites.Load("img/trees/missing"));

    const std::vector<Sprite> trees = engine.sprites.LoadFolder("img/trees/");
    // Neither the picture in the subfolder nor the file that is no picture counts, and the two
    // left come sorted by path, though b was added first.
    ASSERT_EQ(trees.size(), 2U);
    EXPECT_EQ(trees[0].Path(), "img/trees/a");
    EXPECT_EQ(trees[0].WorldSize(), (Vec2{3, 0.5F}));

    update = [&] {
        engine.world.Add(trees[0], {.position = {10, 0}});  // only its end reaches into view
        engine.world.Add(trees[1], {.position = {12, 0}});
    };
    player.Frames(2);
    EXPECT_EQ(platform.renderer.picturesDecoded, 1);
}

TEST_F(EngineTest, ALargePictureIsFreedWhenLongUnseenAndComesBack) {
    platform.AddPicture("img/cover", 600, 600);
    const Sprite cover = engine.sprites.Load("img/cover");
    engine.sprites.Preload(cover);
    player.Seconds(40);
    update = [&] { engine.world.Add(cover, {}); };
    player.Seconds(40);
    // One decoding for the preload and one for the return: the first 40 s unseen free the picture,
    // while the next 40 s show it on every frame and so keep it.
    EXPECT_EQ(platform.renderer.picturesDecoded, 2);
    EXPECT_EQ(platform.renderer.batches.size(), 1U);
}

TEST_F(EngineTest, APictureSeenFromAfarIsKeptSmallAndReadOnceMoreAsItGrows) {
    platform.AddPicture("img/ground", 1600, 1600);
    const Sprite ground = engine.sprites.Load("img/ground");
    update = [&] { engine.world.Add(ground, {}); };
    const auto textureAt = [&](float distance) {
        engine.camera.orthographicSize = distance;
        player.Frames();
        return platform.renderer.batches.at(0).texture;
    };

    const Texture* far = textureAt(70);
    EXPECT_EQ(platform.renderer.picturesDecoded, 1);
    const Texture* midway = textureAt(12);
    EXPECT_NE(midway, far);
    EXPECT_NE(textureAt(5), midway);
    EXPECT_EQ(textureAt(70), far);
    // The first view cost one decoding, and the steps to 12 and 5 cost one more between them.
    // Going back to 70 finds the first small texture still there.
    EXPECT_EQ(platform.renderer.picturesDecoded, 2);
}

TEST_F(EngineTest, AnAtlasFullOfUnusedPicturesStartsAfresh) {
    for (int i = 0; i < 260; ++i) platform.AddPicture("img/old/" + std::to_string(i), 400, 400);
    const std::vector<Sprite> sprites = engine.sprites.LoadFolder("img/old");
    for (const Sprite& sprite : sprites) engine.sprites.Preload(sprite);
    update = [&] { engine.world.Add(sprites.back(), {}); };
    player.Seconds(70);
    // All 260 are decoded by the preload, and the one still shown is decoded once more after the
    // atlas has been emptied.
    EXPECT_EQ(platform.renderer.picturesDecoded, 261);
    EXPECT_EQ(platform.renderer.batches.size(), 1U);
}

// A tall piece leaves room beside it, which pieces of other heights fill before a page is added.
TEST_F(EngineTest, AnAtlasFillsTheRoomBesideATallPieceBeforeAddingAPage) {
    Atlas atlas(platform.renderer, 64);
    const Pixmap pixels(64, 64, {255, 255, 255, 255});
    std::vector<AtlasPatch> patches;
    // With a pixel of margin on every side these take 32x64, twice 16x32, and 32x32, which is
    // exactly a page of 64x64. Hence even the small piece added last needs a second page.
    for (const Vec2 size : {Vec2{30, 62}, Vec2{14, 30}, Vec2{14, 30}, Vec2{30, 30}}) {
        patches.push_back(atlas.Add(pixels, Rect::At({1, 1}, size)));
    }
    EXPECT_EQ(atlas.PageCount(), 1U);
    // The uv rectangles can be compared because all the patches lie on one page.
    for (std::size_t i = 0; i < patches.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(patches[i].uv.Overlap(patches[j].uv).Empty()) << i << " " << j;
    }

    atlas.Add(pixels, Rect::At({1, 1}, {14, 14}));
    EXPECT_EQ(atlas.PageCount(), 2U);
}

TEST_F(EngineTest, TheWorldIsDrawnByLayerThenOrderThenArrivalInOneBatch) {
    platform.AddPicture("img/dot", 2, 2);
    const Sprite dot = engine.sprites.Load("img/dot");
    const auto mark = [](int number) { return Color::Rgb(number); };
    update = [&] {
        // The depth is layer, then order. Orders of 70,000 either way must not spill into the next
        // layer, and marks 3 and 4 share a depth, so that only their arrival parts them.
        engine.world.Add(dot, {.depth = {1, -70'000}, .tint = mark(5)});
        engine.world.AddFill({0, 0, 1, 1}, mark(3), {0, 9});
        engine.world.Add(dot, {.depth = {0, 9}, .tint = mark(4)});
        engine.world.Add(dot, {.depth = {0, -9}, .tint = mark(2)});
        engine.world.Add(dot, {.depth = {-1, 70'000}, .tint = mark(1)});
    };
    player.Frames();
    ASSERT_EQ(platform.renderer.batches.size(), 1U);
    std::vector<int> marks;
    const std::vector<Vertex>& corners = platform.renderer.batches[0].corners;
    // Each quad has four corners, and a small number given to Rgb ends up in the blue byte.
    for (std::size_t i = 0; i < corners.size(); i += 4) marks.push_back(corners[i].color.b);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
}

// More than the screen can hold, all wishing to stand at one point.
TEST_F(EngineTest, OnlyTheLabelsGivenPlacesArePainted) {
    constexpr std::size_t kCrowd = 200;
    std::size_t painted = 0;
    update = [&] {
        for (std::uint64_t serial = 1; serial <= kCrowd; ++serial) {
            engine.world.AddLabel({}, {}, {.serial = serial, .box = {-100, -50, 200, 100}},
                                  [&](Painter&, Vec2) { ++painted; });
        }
    };
    player.Frames();
    EXPECT_LT(engine.world.PlacedLabels().size(), kCrowd);
    // The count is never reset, so this holds for a single frame only.
    EXPECT_EQ(painted, engine.world.PlacedLabels().size());
}

TEST_F(EngineTest, TheCameraTurnsTheScreensTopIntoTheWorldsNorth) {
    engine.camera.position = {10, 20};
    engine.camera.orthographicSize = 4.5F;
    // The size is half the view's height: 1080 pixels span 9 units and 1920 span 16, so the top
    // left corner lies 8 to the left of the position and 4.5 above it.
    EXPECT_EQ(engine.camera.ScreenToWorld({0, 0}), (Vec2{2, 24.5F}));
    EXPECT_EQ(engine.camera.WorldToScreen({18, 15.5F}), (Vec2{1920, 1080}));
}

TEST_F(EngineTest, ParticlesComeAtTheirRateStayBehindAndDieOut) {
    const ParticleStyle smoke{.perSecond = 6, .lifetime = {2, 2}, .direction = {90, 90}, .speed = {1, 1}};
    ParticleEmitter emitter(smoke, engine.random);
    for (int step = 0; step < 8; ++step) emitter.Update(0.125F);
    emitter.position = {50, 50};
    emitter.Draw(engine.world, {});
    ASSERT_EQ(engine.world.Items().size(), 6U);
    // Eight steps make one second, hence six particles. The first has risen for seven steps of
    // 0.125 at speed 1, and moving the emitter to 50 has not taken it along.
    EXPECT_NEAR(engine.world.Items()[0].pose.position.y, 0.875, 0.001);

    emitter.emitting = false;
    // An emitter is not spent while particles live, even when it has stopped; two more seconds
    // outlast their lifetime.
    EXPECT_FALSE(emitter.IsSpent());
    emitter.Update(2);
    EXPECT_TRUE(emitter.IsSpent());
}

TEST_F(EngineTest, APlacedSoundIsHeardOnlyNearTheListener) {
    platform.AddSound("sound/lake", 1);
    const AudioClip& lake = *platform.audio.Load("sound/lake");
    // Out of earshot a sound played once gets no voice at all, whereas a loop gets one at volume
    // 0, as the listener may still come near.
    EXPECT_EQ(engine.soundStage.PlayAt(lake, {40, 0}), VoiceId::None);
    engine.soundStage.PlayAt(lake, {40, 0}, {.volume = 0.5F, .loop = true});
    const Playback& heard = platform.audio.voices.at(0).playback;
    EXPECT_EQ(heard.volume, 0);

    engine.soundStage.listenerPosition = {37, 0};
    player.Seconds(2);
    EXPECT_EQ(heard.volume, 0.5F);
    // The lake lies 3 units to the listener's right, which is a pan above 0.
    EXPECT_GT(heard.pan, 0);
}

}  // namespace
}  // namespace tl
