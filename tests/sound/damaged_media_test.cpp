#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>

#include "app/game.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/media_headers.h"
#include "support/engine/ui_driver.h"
#include "support/platform/damage.h"
#include "support/simulation/test_match.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kTheme = "sound/main_theme.ogg";
// What a track's first pages hold: how it is to be decoded, and its first moments.
constexpr std::size_t kTrackStart = 8 * 1024;

std::string Baked(std::string_view path) {
    return FolderFiles(AssetFolderPath()).Read(path).value_or("");
}

// Lays the folder out as the baked one, by links, but for the files named, which lie there damaged past their starts.
void LayOut(const fs::path& baked, const fs::path& folder, const std::map<std::string, std::size_t>& damaged,
            const fs::path& below = {}) {
    fs::create_directories(folder / below);
    for (const fs::directory_entry& entry : fs::directory_iterator(baked / below)) {
        const fs::path path = below / entry.path().filename();
        const bool holdsDamage = std::any_of(damaged.begin(), damaged.end(), [&](const auto& file) {
            return file.first.starts_with(path.string() + "/");
        });
        if (const auto file = damaged.find(path.string()); file != damaged.end()) {
            ASSERT_TRUE(FolderFiles(folder).Write(file->first, DamagedPast(Baked(file->first), file->second)));
        } else if (holdsDamage) {
            LayOut(baked, folder, damaged, path);
        } else {
            fs::create_symlink(entry.path(), folder / path);
        }
    }
}

// The baked assets in a folder of their own, some of them damaged, counting how often each file is read.
class DamagedAssets : public FolderFiles {
public:
    explicit DamagedAssets(const std::map<std::string, std::size_t>& damaged) : FolderFiles(MadeFolder()) {
        LayOut(AssetFolderPath(), Location(), damaged);
    }
    ~DamagedAssets() override { fs::remove_all(Location()); }

    // Each reads the file once, and none by way of another.
    std::optional<std::string> Read(std::string_view path) const override {
        Fallible<std::string> bytes = TryRead(path);
        if (bytes.failure) return std::nullopt;
        return std::move(bytes.value);
    }
    std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const override {
        ++reads[std::string(path)];
        return FolderFiles::ReadStart(path, count);
    }
    Fallible<std::string> TryRead(std::string_view path) const override {
        ++reads[std::string(path)];
        return FolderFiles::TryRead(path);
    }

    mutable std::map<std::string, int> reads;

private:
    static std::string MadeFolder() {
        std::string folder = testing::TempDir() + "tractlords-assets-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        return folder;
    }
};

// The lines of the log that name the file.
std::vector<std::string> Naming(const std::vector<std::string>& lines, std::string_view file) {
    std::vector<std::string> naming;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(naming),
                 [&](const std::string& line) { return line.find(file) != std::string::npos; });
    return naming;
}

struct SoundDevice {
    SoundDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SoundDevice() { unsetenv("SDL_AUDIODRIVER"); }
};

// A track's start is what opens it and starts it playing: its damage is only met further in.
TEST(OggPages, AreWholeOnlyWhereEveryPageIsToTheLastThatEndsItsStream) {
    const std::string theme = Baked(kTheme);
    ASSERT_GT(theme.size(), kTrackStart);
    // After the two that say how it is to be decoded.
    const std::size_t firstSound = theme.find("OggS", theme.find("OggS", 1) + 1);
    const std::size_t damagedPage = theme.rfind("OggS", kTrackStart);
    std::string flipped = theme;
    flipped[theme.size() / 2] ^= 1;
    const struct {
        std::string bytes;
        std::optional<std::string> damage;
    } cases[] = {
        {theme, std::nullopt},
        {Baked("video/intro.ogv"), std::nullopt},
        {"", "it holds no page"},
        {"OggS", "it ends within its page at byte 0"},
        {DamagedPast(theme, kTrackStart), fmt::format("its page at byte {} fails its checksum", damagedPage)},
        {theme.substr(0, firstSound), "it ends before its last page"},
        {theme.substr(0, firstSound + 100), fmt::format("it ends within its page at byte {}", firstSound)},
        {theme + "OggS", fmt::format("it ends within its page at byte {}", theme.size())},
        {theme + std::string(100, '\0'), fmt::format("no page begins at byte {}", theme.size())},
        {std::string(theme.size(), '\0'), "no page begins at byte 0"},
    };
    for (const auto& [bytes, damage] : cases) EXPECT_EQ(OggDamage(bytes), damage) << bytes.size() << " bytes";
    EXPECT_THAT(OggDamage(flipped).value_or(""), AllOf(HasSubstr("its page at byte"), HasSubstr("fails its checksum")));
}

// The menus ask for their theme on every frame until it plays, and a match for a track every few seconds until one
// plays: a track that is damaged past its start must be read once, at the start, and told of once.
TEST(DamagedMusic, IsToldOfAndReadOnceHoweverOftenTheMenusAndTheMatchAskForIt) {
    const SoundDevice device;
    std::map<std::string, std::size_t> damaged = {{std::string(kTheme), kTrackStart}};
    for (const FileEntry& track : FolderFiles(AssetFolderPath()).List("sound/music"))
        damaged.emplace("sound/music/" + track.name, kTrackStart);
    const DamagedAssets assets(damaged);
    MemoryLog audioLog;
    const std::unique_ptr<Audio> audio = OpenSdlAudio(assets, audioLog);
    MemoryPlatform platform({.assets = &assets, .audio = audio.get()});
    Game game(platform.Bundle());
    UiDriver player(platform, game.engine, [&] { game.Update(); });
    while (!game.AppInitializationDone()) player.Frames();

    player.Seconds(5);
    ASSERT_TRUE(player.IsShown("StartMenu"));
    StartMatch(game.general, {});
    EmptyTheMap(game.general);
    player.Seconds(30);

    for (const auto& [file, whole] : damaged) {
        EXPECT_EQ(assets.reads[file], 1) << file;
        EXPECT_THAT(Naming(audioLog.warnings, file),
                    ElementsAre(AllOf(HasSubstr("is damaged, and is left out: its page at byte "),
                                      HasSubstr("fails its checksum"))))
            << file;
    }
    EXPECT_GT(game.general.levelDuration, 25'000) << "the match goes on without its music";
}

// A track that the mixer opens and then will not start, as it is with such damage where nothing looked it through
// before, is read and told of once however often it is asked for.
TEST(DamagedMusic, ATrackThatOpensAndDoesNotStartIsReadAndToldOfOnce) {
    const SoundDevice device;
    const DamagedAssets assets({{std::string(kTheme), kTrackStart}});
    MemoryLog log;
    const std::unique_ptr<Audio> audio = OpenSdlAudio(assets, log);
    const AudioClip theme{std::string(kTheme), 60};
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(audio->Play(theme, {.loop = true, .streamed = true}), VoiceId::None);
    }
    EXPECT_EQ(assets.reads[std::string(kTheme)], 1);
    EXPECT_THAT(Naming(log.warnings, kTheme),
                ElementsAre(HasSubstr("The sound sound/main_theme.ogg cannot be played")));
}

}  // namespace
}  // namespace tl
