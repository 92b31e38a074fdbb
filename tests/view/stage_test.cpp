/*
 * Tests what surrounds the match view: loading pictures, starting without any assets, moving the
 * camera, and choosing and playing sounds. Pictures and sounds mostly come from an in-memory
 * platform, so each test decides which files exist and can ask later which voices were started.
 * Camera and sound tests run on a Scene, where time passes only as frames are run, and many of
 * them probe a limit from both sides with short waits or neighbouring counts.
 */
#include "content/terrain_type.h"
#include "scene.h"
#include "view/sprite_loading.h"

namespace tl {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// --- Pictures ---

TEST(SpriteLoading, FramesEndAtTheFirstGapAndWhatIsMissingIsEmpty) {
    MemoryPlatform platform;
    // Flag lacks frame 2, so its list ends after two pictures although frame 3 exists. Late lacks
    // frame 0, so its list is empty.
    for (const char* frame : {"img/flag_00000", "img/flag_00001", "img/flag_00003", "img/late_00001"}) {
        platform.AddPicture(frame, 4, 4);
    }
    SpriteLibrary library(platform.assets, platform.renderer, platform.log);
    EXPECT_THAT(LoadListOfSprites(library, "flag", 8), SizeIs(2));
    EXPECT_THAT(LoadListOfSprites(library, "flag", 1), SizeIs(1));
    EXPECT_THAT(LoadListOfSprites(library, "late", 8), IsEmpty());
    EXPECT_THAT(LoadImgResourcesAll(library, "nowhere"), IsEmpty());
    EXPECT_FALSE(LoadImg(library, "nothing"));
    // Missing pictures are an ordinary outcome here and must not write to the log.
    EXPECT_THAT(platform.log.lines, IsEmpty());
}

TEST(Pictures, EverythingThatTheMatchViewDrawsIsThere) {
    TestGame game;
    const Pictures& pictures = game.stage.pictures;
    const ParticleStyles& styles = game.layers.matchView.Inside().effects.styles;
    int number = 0;
    for (const Sprite& sprite : {pictures.Named("terrain/sky"),
                                 pictures.notDiscoveredMark,
                                 pictures.flagPole,
                                 pictures.flagPoleWater,
                                 pictures.shadowUnit,
                                 pictures.selectionRing,
                                 pictures.selectionRingWater,
                                 pictures.explosionGround,
                                 pictures.orb,
                                 pictures.sleepingZ,
                                 pictures.stunStar,
                                 pictures.glow,
                                 pictures.speechBubble,
                                 pictures.speechBubbleTail,
                                 pictures.flag.FrameAt(0),
                                 pictures.flame.FrameAt(0),
                                 pictures.freeze.FrameAt(0),
                                 styles.sparkles.sprite,
                                 styles.dust.sprite,
                                 styles.blood.sprite,
                                 styles.burning.sprite,
                                 styles.frozen.sprite,
                                 styles.poisoned.sprite}) {
        // The number is the position in the list above, counted from zero, because an empty sprite
        // has no path to report.
        EXPECT_TRUE(sprite) << "number " << number;
        ++number;
    }
    EXPECT_THAT(pictures.clouds, SizeIs(4));
    for (const ThingType& type : game.content.thingTypes) {
        if (type.canAttack && type.IsRanged()) {
            // A ranged kind may be drawn by an arrow picture or by a particle trail; lacking both,
            // its shots could not be seen.
            EXPECT_TRUE(pictures.Of(type).arrow || styles.TrailOf(type)) << type.name << " shoots unseen";
        }
    }
}

TEST(StartUp, NeedsNeitherPicturesNorSoundsNorTranslations) {
    MemoryPlatform bare;
    // No texts exist for this locale, so the phrase below has to come from the built-in English.
    bare.system.locale = "zh";
    Game game(bare.Bundle());
    UiDriver driver(bare, game.engine, [&] { game.Update(); });
    driver.Frames(10);
    ASSERT_TRUE(game.AppInitializationDone());
    EXPECT_EQ(game.stage.Phrase("creature_talk_level_up_cheer"), "Level up!");

    StartMatch(game.general, {});
    driver.Seconds(1);
    EXPECT_GT(game.general.levelDuration, 900);
}

// --- The camera ---

struct CameraTest : testing::Test, Scene {
    CameraMoves& camera = stage.cameraMoves;
};

TEST_F(CameraTest, EasesInAtTheStartUnlessTheWheelTakesOver) {
    camera.ZoomAndPanForGameStart();
    Frames();
    // The opening zoom is still near its far end after one frame and rests at exactly 5 within 2.1
    // seconds.
    EXPECT_NEAR(camera.CameraDistance(), 6.9F, 1e-4F);
    Seconds(2.1);
    EXPECT_EQ(camera.CameraDistance(), 5);

    camera.ZoomAndPanForGameStart();
    // One notch outwards ends the opening zoom. The distance must then stay where the wheel put it
    // instead of easing on towards 5.
    Wheel(-1);
    const float stoppedAt = camera.CameraDistance();
    Seconds(1);
    EXPECT_GT(stoppedAt, 7);
    EXPECT_EQ(camera.CameraDistance(), stoppedAt);

    // Huge turns in both directions show the limits: the distance stops at 1 when zooming in and
    // at 70 when zooming out.
    Wheel(1000);
    EXPECT_EQ(camera.CameraDistance(), 1);
    Wheel(-1000);
    EXPECT_EQ(camera.CameraDistance(), 70);
}

TEST_F(CameraTest, PansByArrowsAndKeysAndStaysOverTheMap) {
    camera.ToV2Int({kTractPitch, kTractPitch});
    const Vec2 centre = camera.Position();
    camera.moveDiTu.IsUp = true;
    Frames(3);
    // Three frames of panning come to 3 * 5 * 1.25 * 0.017, about 0.319 world units.
    EXPECT_NEAR(camera.Position().y - centre.y, 3 * 5 * 1.25F * 0.017F, 1e-4F);

    // Opposite keys are held together, and IsUp is still set from above. Right and down win, and
    // the pan stops exactly 11 units from the centre on each axis.
    for (const Key key : {Key::A, Key::D, Key::W, Key::S}) KeyDown(key);
    Seconds(3);
    EXPECT_EQ(camera.Position(), (centre + Vec2{11, -11}));

    general.Pause();
    camera.ToV2Int({kTractPitch, kTractPitch});
    Frames(3);
    // The keys are still held, yet a paused match does not pan, while a direct jump to a place
    // still works.
    EXPECT_EQ(camera.Position(), centre);
}

TEST_F(CameraTest, ScrollsAtTheEdgeOnlyWhenAskedTo) {
    camera.ToV2Int({kTractPitch, kTractPitch});
    const Vec2 centre = camera.Position();
    // This is the bottom left corner, so two edges apply at once. The camera goes left and down,
    // and the cursor shows the left edge.
    MoveTo({0, 1079});
    EXPECT_EQ(camera.Position(), centre);

    general.settings.SetEdgeScroll(true, Persist::No);
    Frames();
    EXPECT_LT(camera.Position().x, centre.x);
    EXPECT_LT(camera.Position().y, centre.y);
    EXPECT_EQ(stage.cursors.Type(), CursorType::LeftEdge);
    MoveTo({900, 500});
    EXPECT_EQ(stage.cursors.Type(), CursorType::Default);
}

TEST_F(CameraTest, ShakesOnlyUnderABarrage) {
    for (const int blasts : {5, 6}) {
        // Each round starts from the same place, so an offset left by the previous round cannot
        // count as a shake. Five blasts leave the camera exactly there and six do not.
        camera.ToV2Int({kTractPitch, kTractPitch});
        for (int i = 0; i < blasts; ++i) camera.ScreenShake();
        Seconds(1);
        EXPECT_EQ(camera.DistanceFromV2Point({kTractPitch, kTractPitch}) > 0, blasts == 6);
    }
}

// --- Sound ---

TEST(SoundCatalogue, TheOpeningSongsAreThoseThatExist) {
    // The number of openers does not simply grow with the tracks: two tracks give two openers, but
    // three give only one.
    for (const auto& [tracks, openers] : {std::pair{0, 0}, {2, 2}, {3, 1}, {6, 3}}) {
        MemoryPlatform platform;
        for (int i = 0; i < tracks; ++i) platform.AddSound("sound/music/" + std::to_string(i), 60);
        SoundCatalogue sounds;
        sounds.ImportSounds(platform.audio);
        EXPECT_THAT(sounds.musicFirstSongOptions, SizeIs(openers)) << tracks << " tracks";
    }
}

struct SoundTest : testing::Test, Scene {
    int Playing(const std::string& name) const {
        int count = 0;
        for (int i = 0; const MemoryAudio::Voice& voice : platform.audio.voices) {
            // Voice ids follow the order of the voices and start at 1, so the counter is raised
            // before each question. Voices that have ended stay in the list, which is why
            // IsPlaying is asked as well.
            count += platform.audio.IsPlaying(VoiceId{++i}) && voice.clip->path == name;
        }
        return count;
    }

    ManageSound& sound = stage.sound;
};

TEST_F(SoundTest, ABurstOfOneSoundPlaysOnceUnlessTheFirstWasOutOfEarshot) {
    const Sound clang = Clip("clang");
    // Too far away to be heard, so it neither counts as played nor holds back the near one that
    // follows at once.
    sound.PlaySoundInWorld(clang, AtHome(90'000));
    sound.PlaySoundInWorld(clang, AtHome());
    Seconds(0.15);
    sound.PlaySoundOnScreen(clang);
    EXPECT_EQ(Played("clang"), 1);
    // The second call comes 0.15 seconds after the audible one and is dropped; the third comes
    // after 0.21 seconds in all and plays.
    Seconds(0.06);
    sound.PlaySoundOnScreen(clang);
    EXPECT_EQ(Played("clang"), 2);
    EXPECT_FLOAT_EQ(platform.audio.voices.back().playback.volume, 0.7F);
}

TEST_F(SoundTest, EachSliderScalesItsOwnSounds) {
    const auto lastVolume = [&] { return platform.audio.voices.back().playback.volume; };
    general.settings.SetSound(250, Persist::No);
    general.settings.SetMusic(500, Persist::No);
    sound.PlaySoundOnScreenRandom({Clip("clang")});
    EXPECT_FLOAT_EQ(lastVolume(), 0.25F);

    sound.musicFirstSongOptions = {Clip("opener", 10)};
    sound.StopInGameMusic();
    Seconds(2.1);
    EXPECT_FLOAT_EQ(lastVolume(), 0.5F);
    // No frame runs and no new voice starts here, so the slider must reach the song that is
    // already playing. Sliders count in thousandths: 100 gives a volume of 0.1.
    general.settings.SetMusic(100, Persist::No);
    EXPECT_FLOAT_EQ(lastVolume(), 0.1F);
}

TEST_F(SoundTest, AMissingClipIsSkippedWithAWarning) {
    // Clears what the start of the scene may have logged, because the check below expects exactly
    // one warning.
    platform.log.warnings.clear();
    EXPECT_EQ(sound.PlaySoundInWorld(Sound{}, AtHome()), VoiceId::None);
    EXPECT_THAT(platform.log.warnings, testing::ElementsAre("PlaySound: clip null"));
}

TEST_F(SoundTest, MusicOpensWithAnOpeningSongAndGoesOnWithoutTheSoundEffects) {
    sound.musicFirstSongOptions = {Clip("opener", 10)};
    sound.music = {Clip("later", 60)};
    // With the effects silenced, a world sound gets no voice at all, but the music must still
    // start.
    general.settings.SetSound(0, Persist::No);
    sound.StopInGameMusic();
    Seconds(2.1);
    EXPECT_EQ(Playing("opener"), 1);
    EXPECT_EQ(sound.PlaySoundInWorld(Clip("clang"), AtHome()), VoiceId::None);

    // The opener lasts 10 seconds, so by now it has ended and the next song comes from the general
    // list.
    Seconds(10.1);
    EXPECT_EQ(Playing("later"), 1);
    general.settings.SetMusic(0, Persist::No);
    Seconds(4);
    EXPECT_EQ(Playing("later"), 0);
}

TEST_F(SoundTest, AmbienceOutlastsHidingAndEndsWithSilenceOrTheMatch) {
    // Every ambience is stopped and every tract hidden first, so that any wind heard later comes
    // from the home tract.
    view.TurnOffAllTractAmbients();
    for (Tract* tract : general.tracts) tract->UnDiscover();
    sound.ambientSnow = {Clip("wind")};
    Home().ChangeTerrain(content.terrainTypes[terrain::Snow]);
    Home().Discover(true);
    // Discovering the tract again must not start a second voice, and hiding it must not stop the
    // first.
    Home().Discover(true);
    Home().UnDiscover();
    EXPECT_EQ(Playing("wind"), 1);

    general.settings.SetSound(0, Persist::No);
    EXPECT_EQ(Playing("wind"), 0);
    // Discovered while the sound is off, the tract stays silent until the slider goes up again,
    // and then has one voice.
    Home().Discover(true);
    general.settings.SetSound(500, Persist::No);
    EXPECT_EQ(Playing("wind"), 1);
    general.LoseLevel();
    EXPECT_EQ(Playing("wind"), 0);
}

// Some pairs have no list of their own and borrow another: wood on metal is heard as wood on
// flesh, and flesh on wood as flesh on flesh.
TEST_F(SoundTest, ABlowSoundsLikeItsWeaponOnItsArmour) {
    struct Case {
        Material weapon;
        Material armor;
        SoundList& heard;
    };
    const Thing& guard = Spawn(kind::Guard, slot::You, AtHome());
    const Thing& target = Spawn(kind::Worker, slot::You, AtHome());
    int number = 0;
    for (const Case& blow : {Case{Material::Metal, Material::Metal, sound.metalHitMetal},
                             {Material::Metal, Material::Wood, sound.metalHitWood},
                             {Material::Metal, Material::Flesh, sound.metalHitFlesh},
                             {Material::Wood, Material::Metal, sound.woodHitFlesh},
                             {Material::Flesh, Material::Metal, sound.fleshHitMetal},
                             {Material::Flesh, Material::Wood, sound.fleshHitFlesh}}) {
        const std::string name = "blow " + std::to_string(number++);
        // The case refers to the real list in the sound manager, so this assignment changes what
        // the game plays. A fresh clip name for each blow keeps the counts apart and stops the
        // burst rule from muting a blow, since no time passes between them.
        blow.heard = {Clip(name)};
        // The materials are changed on the kinds, so the two things already spawned take them on
        // without being replaced.
        content.thingTypes[kind::Guard].weaponMaterial = blow.weapon;
        content.thingTypes[kind::Worker].armorMaterial = blow.armor;
        general.listener.OnThingAttacked(guard, target);
        EXPECT_EQ(Played(name), 1) << name;
    }
}

}  // namespace
}  // namespace tl
