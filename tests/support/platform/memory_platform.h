#pragma once

#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_analytics.h"
#include "support/platform/memory_audio.h"
#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"
#include "support/platform/memory_renderer.h"
#include "support/platform/memory_transport.h"
#include "support/platform/memory_video_player.h"
#include "support/platform/memory_worker.h"
#include "support/platform/scripted_adverts.h"

namespace tl {

// Every Latin letter is a block half an em wide, and every other one a whole em. The body face has every letter
// of the first plane and none beyond it, where the pictures are; the title face only the Latin ones.
class BlockFonts : public Fonts {
public:
    bool Has(Typeface face, char32_t letter) override {
        return letter < (face == Typeface::Body ? kFirstLetterBeyondThePlane : kFirstWideLetter);
    }
    float Advance(Typeface, char32_t letter) override { return letter < kFirstWideLetter ? 0.5F : 1; }
    float Kerning(Typeface, char32_t, char32_t) override { return 0; }
    GlyphImage Rasterize(Typeface face, char32_t letter, int pixelsPerEm) override;

private:
    static constexpr char32_t kFirstWideLetter = 0x2e80;
    static constexpr char32_t kFirstLetterBeyondThePlane = 0x10000;
};

// Remembers what it is asked for. Its size changes only when the test sets it.
class MemoryScreen : public Screen {
public:
    Vec2 Size() const override { return size; }
    std::vector<Resolution> Resolutions() const override { return resolutions; }
    Resolution DisplayResolution() const override { return resolutions.back(); }
    void SetResolution(Resolution wanted) override { resolution = wanted; }
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool wanted) override { fullScreen = wanted; }
    void AcceptText(bool accept) override { acceptsText = accept; }

    void SetCursor(std::string_view picture, Vec2 hotspot) override {
        cursor = picture;
        cursorHotspot = hotspot;
    }

    Vec2 size{1920, 1080};
    std::vector<Resolution> resolutions{{1280, 720}, {1600, 900}, {1920, 1080}};
    Resolution resolution{1920, 1080};
    bool fullScreen = false;
    std::string cursor;
    Vec2 cursorHotspot;
    bool acceptsText = false;
};

class MemorySystem : public System {
public:
    std::string Locale() const override { return locale; }
    std::string DeviceId() const override { return deviceId; }
    Reachability NetworkReachability() const override { return reachability; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    std::uint64_t RandomSeed() override { return seed++; }

    std::string locale = "en";
    std::string deviceId = "test-device";
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<std::string> openedUrls;
    std::uint64_t seed = 1;
};

// Real parts for a MemoryPlatform to use in place of its own.
struct BorrowedParts {
    const Files* assets = nullptr;
    Fonts* fonts = nullptr;
    Renderer* renderer = nullptr;
    MessageTransport* transport = nullptr;
    Audio* audio = nullptr;
};

// A whole machine in memory: the test injects input and time, and reads what was drawn, played and stored.
class MemoryPlatform {
public:
    explicit MemoryPlatform(BorrowedParts borrowed = {});
    MemoryPlatform(const MemoryPlatform&) = delete;
    MemoryPlatform& operator=(const MemoryPlatform&) = delete;

    Platform Bundle();

    // Stand-ins among the assets, by resource path.
    void AddPicture(std::string_view path, int width, int height);
    void AddSound(std::string_view path, float seconds);

    MemoryLog log;
    ManualClock clock;
    MemoryFiles dataFolder;
    MemoryFiles assets;  // unused when the assets are borrowed
    Input input;
    MemoryRenderer renderer;
    MemoryAudio audio;  // unused when the audio is borrowed
    MemoryVideoPlayer video;
    MemoryScreen screen;
    MemorySystem system;
    MemoryAnalytics analytics;
    MemoryTransport transport{clock};
    ScriptedHttp http;
    ScriptedJavaBridge java;
    ScriptedAdSdk adSdk;
    MemoryWorker worker;

private:
    BlockFonts blockFonts_;
    BorrowedParts borrowed_;
};

}  // namespace tl
