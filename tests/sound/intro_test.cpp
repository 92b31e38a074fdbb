#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/theora_player.h"
#include "support/app/test_game.h"
#include "support/platform/damage.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kFilmFile = "video/intro.ogv";

// Plays the bytes as a film, looking at it twice a second.
struct Screening {
    explicit Screening(const std::string& bytes) {
        assets.Put(kFilmFile, bytes);
        player.Play("video/intro", [this] { ++endEvents; });
        // Thirty looks of half a second make 15 seconds, well past the film's ten, so the end
        // event has time to come, and to come twice if the player were wrong.
        for (int look = 0; look < 30; ++look) {
            if (std::optional<Pixmap> picture = player.Advance(0.5)) pictures.push_back(std::move(*picture));
        }
    }

    MemoryFiles assets;
    MemoryLog log;
    // Built on the assets and the log, so it must be declared after them.
    TheoraPlayer player{assets, log};
    int endEvents = 0;
    std::vector<Pixmap> pictures;
};

std::string BakedFilm() {
    return FolderFiles(AssetFolderPath()).Read(kFilmFile).value_or("");
}

TEST(IntroFilm, PlaysForTenSecondsToItsEndEvent) {
    const Screening screening(BakedFilm());
    EXPECT_EQ(screening.endEvents, 1);
    // Ten seconds at two looks a second give 20 pictures, with one either way for the ends. It
    // stops the test on failure, as the lines below index into the pictures.
    ASSERT_NEAR(screening.pictures.size(), 20, 1);
    const Pixel sky = screening.pictures.back().At(4, 4);
    // Blue must stand well above red, which a grey picture or one with the two channels swapped
    // would fail.
    EXPECT_GT(sky.b, sky.r + 60);
    // The fifth picture, from about 2.5 seconds in, must differ from the last, or the film would
    // be standing still.
    EXPECT_TRUE(screening.pictures[4].pixels != screening.pictures.back().pixels);
}

// A film whose start is whole would play as far as its damage and break off there; it is not shown at all, and the
// log says which file and why, once.
TEST(IntroFilm, IsSkippedWithAWordWhereItIsDamaged) {
    constexpr std::size_t kFilmStart = 16 * 1024;
    const std::string film = BakedFilm();
    std::string scratched = film;
    // Overwrites 100 bytes an eighth of the way in and keeps the length, so that the damage is in
    // what a page holds and not in where the film ends.
    scratched.replace(film.size() / 8, 100, 100, 'x');
    const std::pair<std::string, std::string_view> cases[] = {
        {std::string(), "it holds no page"},
        {std::string(5000, 'x'), "no page begins at byte 0"},
        {film.substr(0, 200), "it ends within its page at byte "},
        {film.substr(0, film.size() / 8), "it ends within its page at byte "},
        {scratched, " fails its checksum"},
        {DamagedPast(film, kFilmStart), " fails its checksum"},
    };
    for (const auto& [bytes, why] : cases) {
        const Screening screening(bytes);
        // The end event comes for a skipped film too, so whoever waits for it can go on.
        EXPECT_EQ(screening.endEvents, 1);
        EXPECT_TRUE(screening.pictures.empty());
        // One warning over all thirty looks, and the check stops here on failure because the next
        // line reads the first.
        ASSERT_EQ(screening.log.warnings.size(), 1U) << why;
        EXPECT_THAT(screening.log.warnings[0],
                    AllOf(HasSubstr("The film video/intro.ogv is damaged, and is skipped: "), HasSubstr(why)));
    }
}

TEST(IntroScreen, GivesWayToTheStartMenuAndItsThemeWhenItEndsOrIsSkipped) {
    // Three ways out: the film runs out, as 1.2 seconds on top of the one already played pass its
    // two, or the player clicks the button or presses Escape while it still runs.
    const std::function<void(TestGame&)> ways[] = {[](TestGame& game) { game.Seconds(1.2); },
                                                   [](TestGame& game) { game.Click("CloseIntroVideoButton"); },
                                                   [](TestGame& game) { game.Tap(Key::Escape); }};
    for (const auto& leave : ways) {
        TestGame game;
        EXPECT_FALSE(game.layers.menus.IsIntroShown()) << "without a film it closes at once";
        // Given a length only now, after the game's own start has passed the intro by, so the film
        // is then played by hand.
        game.platform.video.filmSeconds = 2;
        game.layers.menus.PlayIntroVideo();
        game.Seconds(1);
        EXPECT_TRUE(game.IsShown("IntroVideo"));
        EXPECT_EQ(game.platform.audio.TimesPlayed("sound/intro"), 1);
        EXPECT_EQ(game.platform.audio.TimesPlayed("sound/main_theme"), 0);

        leave(game);
        game.Frames(2);
        EXPECT_TRUE(game.IsShown("StartMenu"));
        // Counted two frames after leaving, so a menu that started its theme anew on each frame
        // would fail.
        EXPECT_EQ(game.platform.audio.TimesPlayed("sound/main_theme"), 1);
    }
}

}  // namespace
}  // namespace tl
