/*
 * Plays short scenes around one guard and reads back what the view made of them: items in the draw
 * list, the current sprite, speech bubbles and the error log. The fixture joins the scene with
 * helpers that turn these into plain values. Tests change the simulation or call its listener
 * directly, then advance with Frames or Seconds before they look at drawn items. Speech bubbles
 * can be read right after the listener call, without a frame.
 */
#include "content/terrain_type.h"
#include "scene.h"
#include "view/colors.h"
#include "view/depths.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ThingViewTest : testing::Test, Scene {
    WorldPose Body() const { return Drawn("guard").at(0).pose; }
    std::string Picture() const { return std::string(view.CurrentSprite(guard).Path()); }

    // A bar puts two items in the Bars layer, so the count is halved: a guard with both of its
    // bars has four items and gives 2.
    int Bars() const {
        const auto isBar = [](const DrawList::Item& item) { return item.pose.depth.layer == layer::Bars; };
        return static_cast<int>(std::ranges::count_if(game.engine.world.Items(), isBar)) / 2;
    }

    std::vector<std::string> Said() const {
        std::vector<std::string> lines;
        for (const Speech::TextBubble& bubble : parts.speech.Bubbles()) lines.push_back(bubble.text);
        return lines;
    }

    // Spawned while the fixture is built, once Scene is ready, so a test starts with a guard that
    // no frame has drawn yet. The pop-in test depends on that.
    Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
};

TEST_F(ThingViewTest, AnAttackHoldsItsWindUpUntilTheBlowLands) {
    const ThingSprites& sprites = stage.pictures.Of(*guard.thingType);
    // Gives the index of the current picture among the land attack frames, or their number if the
    // picture is not one of them.
    const auto frame = [&](const FrameAnimation& animation) {
        return std::ranges::find(sprites.land.attacking, animation.Current(sprites, false)) -
               sprites.land.attacking.begin();
    };
    FrameAnimation animation;
    guard.isAttacking = true;
    guard.coolDownMultiplier = 1000;
    animation.UpdateManualAnimationWithSpeeds(guard, sprites, 1);
    EXPECT_EQ(frame(animation), 0);
    // Even a minute at full speed does not get past frame 1; it takes the call of Strike to
    // release the blow.
    animation.UpdateManualAnimationWithSpeeds(guard, sprites, 60'000);
    EXPECT_EQ(frame(animation), 1);

    // The blow kills, and is still followed through, at half speed in the frost.
    animation.Strike(*guard.thingType);
    guard.isAttacking = false;
    guard.coolDownMultiplier = 500;
    const int blow = guard.thingType->attackAnimationFrameDurations[2];
    // At half speed, 3/2 of the blow's duration counts as 3/4, so frame 2 still shows; at full
    // speed it would be over. The next update brings the sum to 5/4, past the end of the frame.
    animation.UpdateManualAnimationWithSpeeds(guard, sprites, blow * 3 / 2);
    EXPECT_EQ(frame(animation), 2);
    animation.UpdateManualAnimationWithSpeeds(guard, sprites, blow);
    animation.UpdateManualAnimationWithSpeeds(guard, sprites, 1);
    EXPECT_EQ(animation.Doing(), Activity::Static);
}

TEST_F(ThingViewTest, WadesInWaterAndFallsBackOnTheLandFrame) {
    Home().ChangeTerrain(content.terrainTypes[terrain::FishyLake]);
    EXPECT_EQ(Picture(), "img/water/guard");

    // With a single water frame left for walking, frame 0 comes from the water set and later
    // frames have to come from the land set.
    stage.pictures.things[kind::Guard].water.moving.resize(1);
    guard.ApplyMouseMovementOrder(AtHome(-4000), false);
    Frames(2);
    EXPECT_EQ(Picture(), "img/water/guard_move_00000");
    Seconds(0.2);
    EXPECT_THAT(Picture(), testing::StartsWith("img/guard_move_"));
    EXPECT_TRUE(Body().flipX);
}

TEST_F(ThingViewTest, PopsInFlashesAndWearsItsAilments) {
    Frames();
    EXPECT_LT(Body().scale.x, 0.1F);
    // The pop-in does not wait for the match: after a second of pause the body has nearly its full
    // size.
    general.Pause();
    Seconds(1);
    EXPECT_NEAR(Body().scale.x, 1, 0.03F);
    general.UnPause();

    guard.ApplyFreeze(5000, 500);
    general.listener.OnThingHit(guard);
    Frames();
    EXPECT_EQ(Body().tint, kColorFrozen);
    EXPECT_GT(Body().flash, 0);

    guard.ApplyPoison(5000, 1, nullptr);
    // Long enough for the flash of the hit to end. The poison tint has replaced the frozen one,
    // although the freeze was applied for 5000 just before.
    Seconds(0.12);
    EXPECT_EQ(Body().tint, kColorPoisoned);
    EXPECT_EQ(Body().flash, 0);
}

TEST_F(ThingViewTest, BarsShowOnlyWhenTheyHaveSomethingToTell) {
    struct Case {
        int wound;
        bool isSelected;
        int xpPercent;
        int bars;
    };
    general.Pause();
    // A wound of 200 shows its bar on a selected guard but not on an unselected one, while a wound
    // of 2000 shows either way. Experience needs both selection and enough progress: 90 percent
    // unselected gives no bar, 40 selected gives none, 60 selected gives one.
    for (const Case& step : {Case{200, false, 90, 0},
                             {2000, false, 90, 1},
                             {200, true, 40, 1},
                             {0, true, 40, 0},
                             {0, true, 60, 1},
                             {2000, true, 60, 2}}) {
        guard.hp = guard.hpMax - step.wound;
        // Dividing first drops the remainder, so xpMax must be at least 100 for the percentage to
        // have an effect.
        guard.xp = guard.xpMax / 100 * step.xpPercent;
        view.SetSelected(guard, step.isSelected);
        Frames();
        EXPECT_EQ(Bars(), step.bars) << step.wound << " " << step.xpPercent;
    }
}

TEST_F(ThingViewTest, RingsTellOwnerSelectionAndHover) {
    general.Pause();
    const Thing& foe = Spawn(kind::Knight, slot::Bandits, AtHome(3000));
    view.SetHovered(&guard);
    // The second call replaces the first, so a single ring of each kind is drawn, and the owner
    // ring has the foe's colour.
    view.SetHovered(&foe);
    Frames();
    ASSERT_THAT(Drawn("tract"), SizeIs(1));
    EXPECT_EQ(Drawn("tract")[0].pose.tint, OwnerRingColor(slot::Bandits));
    ASSERT_THAT(Drawn("selection_ring"), SizeIs(1));
    EXPECT_EQ(Drawn("selection_ring")[0].pose.tint, kColorVeryTransparent);

    general.UnPause();
    view.SetHovered(nullptr);
    // The flash needs neither hover nor selection, and it ends by itself between 0.15 and 0.25
    // seconds.
    view.ShowSelectionTractFlash(foe);
    Seconds(0.15);
    EXPECT_TRUE(Shows("selection_ring"));
    Seconds(0.1);
    EXPECT_FALSE(Shows("selection_ring"));
}

TEST_F(ThingViewTest, OrbsCatchUpAndGoWithTheLivesThatTheyStandFor) {
    // The lives are given at a point 4000 away from the guard, and three seconds are enough for
    // the orbs to reach it.
    guard.GetExtraLives(2, AtHome(4000));
    Seconds(3);
    ASSERT_THAT(Drawn("ingame_extras/orb"), SizeIs(2));
    EXPECT_NEAR(Drawn("ingame_extras/orb")[0].pose.position.x, MapToWorld(guard.currentPos).x, 1.3F);

    // Destroying a guard with lives to spare uses up one of them, so one of the two orbs stays.
    guard.DestroyDetailed({});
    Frames();
    EXPECT_THAT(Drawn("ingame_extras/orb"), SizeIs(1));
}

TEST_F(ThingViewTest, TheFallenLeaveACorpseAndTheirFlamesWhileTheTractIsShown) {
    guard.ApplyBurn(5000, 1, nullptr);
    Seconds(0.5);
    guard.DestroyDetailed({.createDeadThing = true});
    Seconds(2);
    EXPECT_EQ(Body().depth.layer, layer::Ground);
    EXPECT_TRUE(Shows("particles/flame"));

    // The frame in between lets the view run with the tract hidden. Once the tract is shown again,
    // the flames do not come back.
    Home().UnDiscover();
    Frames();
    Home().Discover(true);
    Frames();
    EXPECT_FALSE(Shows("particles/flame"));
}

TEST_F(ThingViewTest, ABubbleLastsByItsCharactersAndReplacesTheLast) {
    std::string chinese;
    for (int i = 0; i < 35; ++i) chinese += "兵";
    // With the added exclamation mark the lines have 6, 30, 36 and 120 characters. The Chinese one
    // takes 106 bytes in UTF-8, so counting bytes would keep it up almost as long as the last line
    // instead of 6000.
    const std::pair<std::string, int> cases[] = {
        {"Guard", 4000}, {std::string(29, 'x'), 5000}, {chinese, 6000}, {std::string(119, 'x'), 14'000}};
    for (const auto& [name, duration] : cases) {
        content.thingTypes[kind::Guard].name = name;
        general.listener.OnThingSpoke(guard, Remark::OwnName);
        ASSERT_THAT(Said(), ElementsAre(name + "!"));
        EXPECT_EQ(parts.speech.Bubbles()[0].duration, duration);
    }
    guard.DestroyDetailed({});
    EXPECT_THAT(Said(), IsEmpty());
}

// One layout of the line serves both to place the bubble and to paint it.
TEST_F(ThingViewTest, ABubblesLineIsLaidOutOnceAFrame) {
    content.thingTypes[kind::Guard].name = "兵";  // a letter that nothing else on the screen has
    general.listener.OnThingSpoke(guard, Remark::OwnName);
    Frames();
    // Forgets what the first frame asked for, so that exactly one frame is counted; a second
    // layout within it would give 2.
    platform.fonts.widthsAsked.clear();
    Frames();
    EXPECT_EQ(platform.fonts.widthsAsked[U'兵'], 1);
}

TEST_F(ThingViewTest, AClaimSilencesTheSpeakersSideForEightSeconds) {
    const Thing& ally = Spawn(kind::Healer, slot::You, AtHome(1500));
    general.listener.OnThingSpoke(guard, Remark::ClaimTract);
    Seconds(7.5);
    general.listener.OnThingSpoke(ally, Remark::Charge);
    // A greeting may depend on luck, so one silent attempt would prove little; 200 of them do.
    for (int chance = 0; chance < 200; ++chance) general.listener.OnThingSpoke(ally, Remark::Greeting);
    EXPECT_THAT(Said(), IsEmpty());

    general.listener.OnThingSpoke(Spawn(kind::Guard, slot::Bandits, AtHome(-4000)), Remark::ClaimTract);
    EXPECT_THAT(Said(), ElementsAre("Power to Bandits"));

    // Completes eight seconds since the guard's claim. The ally is heard again, beside the bubble
    // of the Bandits, whom that claim did not silence.
    Seconds(0.5);
    general.listener.OnThingSpoke(ally, Remark::Retreat);
    EXPECT_THAT(Said(), SizeIs(2));
}

TEST_F(ThingViewTest, EveryRemarkFindsItsPhrasesAndOnlyOurOwnGreet) {
    const Thing& foe = Spawn(kind::Guard, slot::Bandits, AtHome(4000));
    guard.transportingThing = foe.handle;
    for (int round = 0; round < 200; ++round) {
        // Remarks are taken by number up to BossDefeated, so one added behind it would not be
        // covered.
        for (int remark = 0; remark <= static_cast<int>(Remark::BossDefeated); ++remark) {
            // Moves the match clock on by 20 seconds, well past the eight for which a claim
            // silences its side.
            general.levelDuration += 20'000;
            general.listener.OnThingSpoke(guard, static_cast<Remark>(remark));
        }
        general.listener.OnThingSpoke(foe, Remark::Greeting);
    }
    // The one bubble is the guard's; 200 greetings from the foe have added none.
    EXPECT_THAT(Said(), SizeIs(1));
    EXPECT_THAT(platform.log.errors, IsEmpty());
}

}  // namespace
}  // namespace tl
