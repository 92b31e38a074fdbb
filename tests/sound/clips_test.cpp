/*
 * Checks the baked sounds by opening the game's audio on them and measuring what the mixer
 * decodes. Opening imports the catalogue, which looks its clips up in a folder that notes what was
 * found and what was missing. The tests then take paths from those notes or from the catalogue,
 * decode them and measure levels and loudness. Opening must come first, since it fills the
 * catalogue and the mixer decodes into the format of the opened device, which the measurements
 * take to be stereo floats at 44,100 Hz.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_files.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_handles.h"
#include "sound_baker/loudness.h"
#include "support/platform/memory_log.h"
#include "view/sound_catalogue.h"

namespace tl {
namespace {

constexpr int kRate = 44'100;
// Counts both channels, which lie interleaved: 88,200 floats to a second.
constexpr std::size_t kSamplesPerSecond = 2 * kRate;

// The baked assets, noting which clips the game finds there and which it misses.
struct WatchedAssets : FolderFiles {
    WatchedAssets() : FolderFiles(AssetFolderPath()) {}

    std::optional<std::string> Read(std::string_view path) const override {
        std::optional<std::string> bytes = FolderFiles::Read(path);
        if (bytes) found.emplace(path);
        if (!bytes && path.ends_with(".wav")) missing.emplace(path);  // the extension that is tried last
        return bytes;
    }

    std::vector<FileEntry> List(std::string_view folder) const override {
        std::vector<FileEntry> files = FolderFiles::List(folder);
        // A folder with too few files is noted as missing by its own path: an ambient one needs at
        // least one file, and others need three. Two files in a folder of hits would therefore
        // fail the test, while two in an ambient folder would not.
        if (files.size() < (folder.starts_with("sound/ambient") ? 1U : 3U)) missing.emplace(folder);
        return files;
    }

    // Mutable, because the reading methods that fill them are const.
    mutable std::set<std::string> found;
    mutable std::set<std::string> missing;
};

struct Levels {
    float peak = 0;
    double decibels = 0;
};

// The peak is the greatest distance from zero, and the decibels are the mean power against a full
// scale of 1: samples that all stand at 0.5 give a peak of 0.5 and about -6 dB. Silence gives
// minus infinity and no samples give NaN, and neither passes a check that the level is above some
// bound.
Levels LevelsOf(const float* samples, std::size_t count) {
    Levels levels;
    double energy = 0;
    for (const float* sample = samples; sample != samples + count; ++sample) {
        const float size = *sample < 0 ? -*sample : *sample;
        if (size > levels.peak) levels.peak = size;
        energy += size * size;
    }
    levels.decibels = 10 * std::log10(energy / static_cast<double>(count));
    return levels;
}

// Reads the bytes as floats in the machine's own order, leaving out a remainder too short for a
// whole one.
std::vector<float> AsSamples(const void* bytes, std::size_t size) {
    const auto* samples = static_cast<const float*>(bytes);
    return {samples, samples + size / sizeof(float)};
}

class BakedSounds : public testing::Test {
protected:
    // Unset, so that tests that run later in this process do not inherit the driver.
    ~BakedSounds() override { unsetenv("SDL_AUDIODRIVER"); }

    // The variable must be set before the audio opens, as SDL reads it when it chooses its driver.
    // The "dummy" driver plays to nowhere, and "disk" writes the mix to a file.
    void Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio = OpenSdlAudio(assets, log);
        catalogue.ImportSounds(*audio);
    }

    std::vector<float> Decoded(const std::string& path) {
        // The file must be there, since its bytes are taken without asking. They live until the
        // end of this statement, which is long enough because the mixer decodes the whole clip at
        // once; the 1 has it free the stream as well.
        const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(StreamOf(*assets.Read(path)), 1));
        // A file that the mixer cannot decode yields no samples.
        return chunk ? AsSamples(chunk->abuf, chunk->alen) : std::vector<float>();
    }

    struct Mastering {
        double integrated;
        double loudestTenth;
        double truePeak;
    };

    // As the mixer hands the clip on: in stereo, whatever its own channels.
    const Mastering& MasteringOf(const std::string& path) {
        // Measured once for each path, since a clip may be asked for again and each measuring
        // decodes all of it. References into a map stay good as others are added, so the result
        // may be kept while more clips are measured.
        const auto [known, isNew] = masterings.try_emplace(path);
        if (isNew) {
            const Loudness loudness(Decoded(path), 2, kRate);
            known->second = {loudness.Integrated(), loudness.Loudest(0.1), loudness.TruePeak()};
        }
        return known->second;
    }

    WatchedAssets assets;
    MemoryLog log;
    // Opened on the assets and the log, and declared after them so that it is destroyed first.
    std::unique_ptr<Audio> audio;
    SoundCatalogue catalogue;
    std::map<std::string, Mastering> masterings;
};

TEST_F(BakedSounds, EveryClipThatTheGameNamesIsThereIsHeardAndDoesNotClip) {
    Open("dummy");
    EXPECT_EQ(assets.missing, std::set<std::string>());
    EXPECT_GE(catalogue.music.size(), 6U);
    for (const Sound& piece : catalogue.music) EXPECT_GE(piece.audioClip->seconds, 60) << piece.audioClip->path;

    std::set<double> loudnesses;
    // Decoding reads through the same assets and notes the path in the very set being walked; the
    // path is in it already, so the set does not change.
    for (const std::string& path : assets.found) {
        const std::vector<float> samples = Decoded(path);
        const Levels levels = LevelsOf(samples.data(), samples.size());
        EXPECT_GT(levels.decibels, -48) << path;
        EXPECT_LT(levels.peak, 0.95F) << path;
        // Two clips with exactly the same mean level are taken for copies, as different recordings
        // would hardly agree to the last digit.
        EXPECT_TRUE(loudnesses.insert(levels.decibels).second) << path << " is a copy of another clip";
    }
}

// Music is mastered to one loudness over its whole length. A short effect is judged by its loudest tenth of a
// second, and those of a battle sit a few dB above the music, with every landscape under the quietest of them.
TEST_F(BakedSounds, MusicAndEffectsAreMasteredToOneLoudnessWithoutTouchingFullScale) {
    constexpr double kMusic = -20;  // LUFS
    Open("dummy");
    // The true peak also counts the wave between samples, which can rise above the samples
    // themselves.
    for (const std::string& path : assets.found) EXPECT_LT(MasteringOf(path).truePeak, -1) << path;

    // A copy, so that adding the theme and the intro's tune leaves the catalogue as it was.
    SoundList music = catalogue.music;
    music.insert(music.end(), {catalogue.mainTheme, catalogue.introTune});
    for (const Sound& piece : music) {
        // Allows from -21.2 to -18.8.
        EXPECT_NEAR(MasteringOf(piece.audioClip->path).integrated, kMusic, 1.2) << piece.audioClip->path;
    }

    std::vector<double> battle;
    for (const SoundList* list :
         {&catalogue.fleshHitFlesh,     &catalogue.fleshHitMetal,         &catalogue.woodHitFlesh,
          &catalogue.metalHitFlesh,     &catalogue.metalHitWood,          &catalogue.metalHitMetal,
          &catalogue.arrowHitSounds,    &catalogue.arrowFlySounds,        &catalogue.explosionSounds,
          &catalogue.magicLaunch,       &catalogue.magicLaunchNecro,      &catalogue.magicLaunchWizard,
          &catalogue.magicLaunchDragon, &catalogue.magicLaunchFrenzyMage, &catalogue.magicLaunchFrog,
          &catalogue.magicLaunchHealer, &catalogue.magicLaunchDruid,      &catalogue.magicHitFreeze,
          &catalogue.deathFrogMan,      &catalogue.deathGenericMonster,   &catalogue.deathGoblin,
          &catalogue.deathHuman,        &catalogue.deathMermaid,          &catalogue.deathSplorchLarge,
          &catalogue.deathSplorchSmall, &catalogue.deathUndead,           &catalogue.heal}) {
        for (const Sound& sound : *list) battle.push_back(MasteringOf(sound.audioClip->path).loudestTenth);
    }
    // Sorted for two uses: the middle gives the median, the upper of the two middle ones if the
    // count is even, and the front is the quietest battle sound, which the landscapes are held
    // against below. The median must lie between -18 and -14.
    std::ranges::sort(battle);
    const double median = battle[battle.size() / 2];
    EXPECT_GE(median, kMusic + 2);
    EXPECT_LE(median, kMusic + 6);
    for (const SoundList* list :
         {&catalogue.ambientForest, &catalogue.ambientDesert, &catalogue.ambientLake, &catalogue.ambientSnow}) {
        for (const Sound& sound : *list) {
            EXPECT_LT(MasteringOf(sound.audioClip->path).loudestTenth, battle.front()) << sound.audioClip->path;
        }
    }
}

// It follows the intro's loud close, so a soft opening would be heard as the music stopping.
TEST_F(BakedSounds, TheThemeOpensAsLoudAsItGoesOn) {
    Open("dummy");
    const std::vector<float> theme = Decoded(catalogue.mainTheme.audioClip->path);
    // The first four seconds, 352,800 samples, which the theme must at least hold.
    const std::span<const float> opening(theme.data(), 4 * kSamplesPerSecond);
    EXPECT_GT(Loudness(opening, 2, kRate).Integrated(), Loudness(theme, 2, kRate).Integrated() - 3);
}

TEST_F(BakedSounds, WhatLoopsHasNeitherAClickNorAGapAtItsSeam) {
    Open("dummy");
    // The theme is wrapped in a list of its own, so that it goes through the same checks as the
    // landscapes.
    for (const SoundList& list : {catalogue.ambientForest, catalogue.ambientDesert, catalogue.ambientLake,
                                  catalogue.ambientSnow, SoundList{catalogue.mainTheme}}) {
        for (const Sound& sound : list) {
            SCOPED_TRACE(sound.audioClip->path);
            const std::vector<float> samples = Decoded(sound.audioClip->path);
            // A tenth of a second, 8,820 samples over both channels.
            const std::size_t moment = kSamplesPerSecond / 10;
            const Levels start = LevelsOf(samples.data(), moment);
            // A fade or a silence at the end would leave it more than 6 dB below the start, and be
            // heard as a gap when the clip begins again.
            EXPECT_NEAR(LevelsOf(&samples[samples.size() - moment], moment).decibels, start.decibels, 6);
            // The last sample belongs to the right channel, and so does the one at index 1, the
            // channel's first. Comparing them follows one channel across the seam, where a jump of
            // more than half the opening's peak would click.
            EXPECT_NEAR(samples.back(), samples[1], start.peak / 2);
        }
    }
}

TEST_F(BakedSounds, ADinIsTurnedDownRatherThanClipped) {
    // The process's number keeps runs at the same time from writing to one file.
    const std::string capture = "din" + std::to_string(getpid()) + ".raw";
    FolderFiles scratch(testing::TempDir());
    // Set before opening, because the disk driver takes the name of its file from here as it
    // opens.
    setenv("SDL_DISKAUDIOFILE", (testing::TempDir() + capture).c_str(), 1);
    Open("disk");
    VoiceId last = VoiceId::None;
    // The same clip each time, so the voice started last is the one to wait for.
    for (int i = 0; i < 40; ++i) last = audio->Play(*catalogue.explosionSounds.at(0).audioClip, {});
    while (audio->IsPlaying(last)) SDL_Delay(10);
    // The audio is let go before the capture is read, since until then its driver may still be
    // writing to the file.
    audio.reset();

    const std::string bytes = scratch.Read(capture).value_or("");
    EXPECT_TRUE(scratch.Delete(capture));
    const std::vector<float> mix = AsSamples(bytes.data(), bytes.size());
    const float peak = LevelsOf(mix.data(), mix.size()).peak;
    // Without this lower bound a mix that was merely quiet would pass, and show nothing of how a
    // din is held under full scale.
    EXPECT_GT(peak, 0.8F);
    EXPECT_LT(peak, 1);
    // A clipped wave would lie flat at its peak for most of the time.
    EXPECT_LT(std::count_if(mix.begin(), mix.end(), [&](float sample) { return std::abs(sample) > peak * 0.999F; }),
              2000);
}

}  // namespace
}  // namespace tl
