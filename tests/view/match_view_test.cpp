/*
 * Checks that the view follows the match without touching it. A staged brawl gives the view plenty
 * to draw, and the tests then compare the match with an unwatched twin, or count views, drawn
 * items, labels and played sounds against the things in the match. Most smaller tests start from a
 * Scene, place the few things they need, run frames and read back what was drawn. A change in the
 * match generally needs a frame before it shows in the drawn items.
 */
#include <cmath>

#include "content/terrain_type.h"
#include "scene.h"
#include "support/simulation/match_digest.h"
#include "things/arrow.h"
#include "things/object_factory.h"
#include "view/colors.h"
#include "view/depths.h"

namespace tl {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Three sides field every kind that can fight, so that every effect has its turn.
void StageBrawl(General& general) {
    // Keeps the loss condition from ending the match while the three sides fight.
    general.developer.ignoreLossCondition = true;
    const V2Int centre = general.locallyControlledPlayer->startTract->currentPos;
    int number = 0;
    for (const ThingType& type : general.content.thingTypes) {
        if (!type.canAttack || type.isWall) continue;
        const int side = std::array{slot::You, slot::Bandits, slot::Kingdom}[number % 3];
        // Fills a grid of twelve to a row, 450 apart. Number 13, for example, goes to the Bandits
        // (13 % 3 = 1) in column 1 of row 1, which is -2050 on both axes from the centre. Only
        // kinds that are placed are counted, so skipped ones leave no holes.
        Spawn(general, type.id, side, centre + V2Int{number % 12 * 450 - 2500, number / 12 * 450 - 2500});
        ++number;
    }
}

TEST(MatchView, NeverChangesTheMatchWhereverTheCameraLooks) {
    const MatchOptions options{.gameMode = mode::ImperialConflict, .activePlayers = 3};
    TestGame watched;
    TestMatch unseen;
    watched.StartMatch(options);
    unseen.Start(options);
    // Brings the unseen match level with the watched one before the brawl is staged. Being one
    // step apart would make the comparison at the end fail.
    unseen.Step(watched.general.dTime);
    StageBrawl(watched.general);
    StageBrawl(unseen.general);

    for (int frame = 0; frame < 900; ++frame) {
        // The view alternates every 50 frames between home and another tract. Frame 250 looks at
        // tract 2 and the last frame at tract 8, so the map needs at least nine tracts. The camera
        // distance meanwhile runs from 1 to 70 over and over.
        const Tract& tract = frame / 50 % 2 == 0 ? watched.Home() : *watched.general.tracts[frame / 100];
        watched.stage.cameraMoves.Restore(MapToWorld(tract.currentPos), static_cast<float>(1 + frame % 70));
        watched.Frames();
        unseen.Step(watched.general.dTime);
    }
    // Two matches that had both stopped early would also be equal, so this makes sure that time
    // really passed.
    EXPECT_GT(watched.general.levelDuration, 14'000);
    EXPECT_EQ(FirstDifference(watched.general, unseen.general), "");
    EXPECT_EQ(MatchDigest(watched.general), MatchDigest(unseen.general));
}

TEST(MatchView, NoViewOutlivesItsThingOrItsMatch) {
    TestGame game;
    const MatchView::Parts& parts = game.layers.matchView.Inside();
    game.StartMatch();
    StageBrawl(game.general);
    for (int frame = 0; frame < 500; ++frame) {
        // Hovering the newest thing in every frame means that a hovered thing may well die, and
        // its view must still go with it.
        game.layers.matchView.SetHovered(game.general.allThings.back());
        game.Frames();
        ASSERT_EQ(parts.things.Count(), game.general.allThings.size());
        ASSERT_EQ(parts.arrows.Count(), game.general.arrows.size());
        for (const Speech::TextBubble& bubble : parts.speech.Bubbles()) {
            ASSERT_THAT(game.general.allThings, testing::Contains(bubble.speaker));
        }
    }
    // Without a death the counts above would prove little about views going away.
    ASSERT_FALSE(game.general.deadThings.empty());
    EXPECT_THAT(game.platform.log.errors, IsEmpty());

    // Added right before the cleanup, so that there is at least one label for it to remove.
    game.layers.matchView.CreateFlyingLabel(game.AtHome(), "left over", kWhite);
    game.general.CleanLastGameStuff();
    EXPECT_EQ(parts.things.Count() + parts.arrows.Count() + parts.speech.Bubbles().size() + parts.labels.All().size(),
              0U);

    game.StartMatch({.seed = 7});
    EXPECT_EQ(parts.things.Count(), game.general.allThings.size());
    // The new match has nothing on the Ground layer of its own, so an item there would be left
    // over from the brawl.
    for (const DrawList::Item& item : game.game.engine.world.Items()) {
        EXPECT_NE(item.pose.depth.layer, layer::Ground) << item.sprite.Path();
    }
}

TEST(MatchView, ALoadedMatchIsShownAndHeardLikeTheSavedOne) {
    Scene scene;
    // All four terrains share one clip, so the test does not depend on which terrain the home
    // tract has.
    scene.stage.sound.ambientForest = scene.stage.sound.ambientDesert = scene.stage.sound.ambientLake =
        scene.stage.sound.ambientSnow = {scene.Clip("ambience")};
    Thing& guard = scene.Spawn(kind::Guard, slot::You, scene.AtHome());
    guard.GetExtraLives(2, guard.currentPos);
    // The freeze is long enough to be still running after the save, the load and the second that
    // follows.
    guard.ApplyFreeze(60'000, 500);
    scene.layers.savedGames.QuickSave();

    scene.StartMatch({.seed = 7});
    // Counted after the other match has started, so that the ambience it played is not mistaken
    // for that of the loaded one.
    const int playedBefore = scene.Played("ambience");
    scene.layers.savedGames.QuickLoad();
    scene.Seconds(1);
    EXPECT_EQ(scene.parts.things.Count(), scene.general.allThings.size());
    EXPECT_EQ(scene.Drawn("guard").size(), 1U);
    EXPECT_EQ(scene.Drawn("ingame_extras/orb").size(), 2U);
    EXPECT_TRUE(scene.Shows("ingame_extras/freeze"));
    EXPECT_GT(scene.Played("ambience"), playedBefore);
}

TEST(TractViews, AHiddenTractGivesNothingAway) {
    Scene scene;
    scene.stage.sound.deathSplorchSmall = {scene.Clip("splorch")};
    for (Tract* tract : scene.general.tracts) tract->UnDiscover();
    scene.Spawn(kind::Knight, slot::Bandits, scene.AtHome());
    // The tracts are hidden before anything is spawned, so the speech and the death below both
    // happen out of sight.
    Thing& victim = scene.Spawn(kind::Guard, slot::Bandits, scene.AtHome(1000));
    scene.general.listener.OnThingSpoke(victim, Remark::OwnName);
    EXPECT_THAT(scene.parts.speech.Bubbles(), IsEmpty());
    victim.DestroyDetailed({.createDeadThing = true});
    scene.Frames();

    EXPECT_TRUE(scene.Shows("terrain/not_discovered"));
    for (const DrawList::Item& item : scene.game.engine.world.Items()) EXPECT_LE(item.pose.depth.layer, layer::Islands);
    EXPECT_EQ(scene.Played("splorch"), 0);
    EXPECT_EQ(scene.view.FlagAt(scene.AtHome(600, 2400)), nullptr);
}

TEST(TractViews, ShowOnlyRealBridgesAndTheOwnersFlag) {
    Scene scene;
    Tract& home = scene.Home();
    for (Tract* tract : scene.general.tracts) {
        // With the other tracts hidden, the bridges that remain are those of home, one for each
        // connected tract.
        if (tract != &home) tract->UnDiscover();
    }
    scene.Frames();
    const auto isBridge = [](const DrawList::Item& item) { return item.pose.depth.layer == layer::Bridges; };
    EXPECT_EQ(std::ranges::count_if(scene.game.engine.world.Items(), isBridge), std::ssize(home.connectedTracts));

    const WorldPose cloth = scene.Drawn("ingame_extras/flag").at(0).pose;
    EXPECT_EQ(cloth.tint, kPlayerColors[home.owner->id].opaque);
    // The flag is found where its cloth is drawn, not at the centre of the tract it belongs to.
    EXPECT_EQ(scene.view.FlagAt(WorldToMap(cloth.position)), &home);
    EXPECT_EQ(scene.view.FlagAt(home.currentPos), nullptr);

    home.ChangeTerrain(scene.content.terrainTypes[terrain::FishyLake]);
    scene.Frames();
    EXPECT_TRUE(scene.Shows("water/flag_pole"));
    EXPECT_FALSE(scene.Shows("shadow_unit"));
}

TEST(MatchView, TheLowerQualityLeavesOutCloudsAndParticles) {
    for (const int quality : {0, 1}) {
        Scene scene;
        scene.general.settings.SetQuality(quality, Persist::No);
        // The burning knight gives the particles a cause. Its headburn picture must stay at both
        // qualities, since only clouds and particles are dropped.
        scene.Spawn(kind::Knight, slot::You, scene.AtHome()).ApplyBurn(5000, 1, nullptr);
        scene.Seconds(0.5);
        EXPECT_EQ(scene.Shows("terrain/cloud"), quality == 0);
        EXPECT_EQ(scene.Shows("particles/"), quality == 0);
        EXPECT_TRUE(scene.Shows("ingame_extras/headburn"));
    }
}

TEST(WallView, AnOutlineCoversItsOwnQuarterOfTheRim) {
    Scene scene;
    scene.Home().CreateWallsAndReplaceLowerValueWalls(scene.You(), scene.content.thingTypes[kind::WoodWall]);
    scene.Frames(2);
    EXPECT_THAT(scene.Drawn("gate_"), SizeIs(4));

    for (const WallPoint& wallPoint : scene.Home().wallPoints) {
        const V2Int out = StepTowards(wallPoint.tractAreaToSplit);
        const auto covers = [&](int along, int across) {
            // Swapping the components of an axis step turns it sideways. With out as (1, 0),
            // covers(4230, 2440) asks about the point 4230 outwards and 2440 across, which is
            // about 4883 from the centre and 30 degrees off the axis.
            const V2Int point = scene.AtHome() + out * along + V2Int{out.y, out.x} * across;
            return scene.view.ColliderContainsV2Point(*wallPoint.thing, point);
        };
        EXPECT_TRUE(covers(4900, 0));
        EXPECT_TRUE(covers(4230, 2440));
        EXPECT_TRUE(covers(4230, -2440));
        // Points too far inside, on a neighbouring side and on the opposite side all belong to no
        // part of this wall's outline.
        EXPECT_FALSE(covers(3000, 0));
        EXPECT_FALSE(covers(0, 4900));
        EXPECT_FALSE(covers(-4900, 0));
    }
}

TEST(ArrowViews, AShotArcsAndThenLiesFadingUnlessItFallsInWater) {
    for (const int terrainId : {terrain::SunnyForest, terrain::FishyLake}) {
        Scene scene;
        scene.Home().ChangeTerrain(scene.content.terrainTypes[terrainId]);
        // The arrow is aimed at a place and not at a thing, so it lands with nothing to hit.
        scene.general.factory.CreateArrow({.from = scene.AtHome(-3500),
                                           .thingType = &scene.content.thingTypes[kind::Archer],
                                           .tract = &scene.Home(),
                                           .player = &scene.You(),
                                           .customTargetPos = scene.AtHome(3500)});
        std::vector<WorldPose> flight;
        // A frame runs before each look, so the arrow has a drawn picture by the time its pose is
        // read. The loop ends once the match drops the arrow, even though its picture may stay.
        for (scene.Frames(); !scene.general.arrows.empty(); scene.Frames()) {
            flight.push_back(scene.Drawn("projectiles/").at(0).pose);
        }
        const float ends = (flight.front().position.y + flight.back().position.y) / 2;
        // Halfway through, the arrow must be clearly higher than the mean of its first and last
        // heights. A straight flight would give a difference near zero.
        EXPECT_GT(flight[flight.size() / 2].position.y, ends + 0.2F);
        EXPECT_GT(flight.front().rotation, flight.back().rotation + 15);

        scene.Seconds(9);
        // A landed arrow is still visible on land after 9 seconds and gone by 10.1, while on the
        // lake it has already vanished.
        EXPECT_EQ(scene.Shows("projectiles/"), terrainId == terrain::SunnyForest);
        scene.Seconds(1.1);
        EXPECT_FALSE(scene.Shows("projectiles/"));
    }
}

TEST(FlyingLabels, LastTwoSecondsOfMatchTime) {
    Scene scene;
    scene.view.CreateFlyingLabel(scene.AtHome(), "+5", kWhite);
    scene.Seconds(1.8);
    scene.general.Pause();
    scene.Seconds(1);
    EXPECT_THAT(scene.parts.labels.All(), SizeIs(1));
    scene.general.UnPause();
    // Label time stands still during the pause: 1.8 and 0.25 seconds make 2.05, just past the
    // limit.
    scene.Seconds(0.25);
    EXPECT_THAT(scene.parts.labels.All(), IsEmpty());
}

TEST(FlyingLabels, SpoilsAreShownOnlyToWhoeverGainsThem) {
    Scene scene;
    const Thing& thing = scene.Spawn(kind::Guard, slot::Bandits, scene.AtHome());
    MatchListener& listener = scene.general.listener;
    // Loot won by the Bandits gets no label, while the same loot won by the local player does.
    // Income from work is labelled even when it goes to the Bandits.
    listener.OnResourceGained(thing, *thing.player, resource::Gold, 1, Income::Loot);
    listener.OnResourceGained(thing, scene.You(), resource::Gold, 2, Income::Loot);
    listener.OnResourceGained(thing, *thing.player, resource::Wood, 3, Income::Work);
    listener.OnThingDeconstructed(thing, {30, 0, 10});

    std::vector<std::string> texts;
    for (const FlyingLabels::FlyingLabel& label : scene.parts.labels.All()) texts.push_back(label.text);
    // A resource with an amount of zero is left out of the text, and each part ends with a space,
    // including the last.
    EXPECT_THAT(texts, testing::ElementsAre("+2", "+3", "Wood: 30 Gold: 10 "));
}

}  // namespace
}  // namespace tl
