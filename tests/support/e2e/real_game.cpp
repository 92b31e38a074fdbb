/*
 * Plays the real program through its window while a TestGame in this process follows as its twin.
 * Launch starts the program, builds the twin on a copy of the data folder and gets both past the
 * intro; it must come before any gesture, since process and twin are empty until then. Gestures go
 * to the window through xdotool and to the twin as injected input. The twin supplies positions and
 * expected pictures, while the program's progress is read from screenshots, log lines and quick
 * saves.
 */
#include "support/e2e/real_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "ads/stand_in_video_panel.h"
#include "support/e2e/patience.h"

namespace tl {
namespace {

constexpr std::string_view kLogFile = "game.log";
constexpr std::string_view kLoggedAtEachPress = "进来没有222";

std::string MoveTo(Vec2 pixel) {
    return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
}

// In its middle only, because its edges let the background through.
bool LooksAlike(const Pixmap& one, const Pixmap& other, const Rect& area) {
    constexpr int kToleratedShades = 6;
    // A fifth of the size to either side of the centre: of a widget of 100 by 50 pixels, 40 by 20
    // are compared.
    const Rect middle = Rect::Between(area.Centre() - area.Size() / 5, area.Centre() + area.Size() / 5);
    int excess = 0;
    for (auto y = static_cast<int>(middle.Min().y); y < static_cast<int>(middle.Max().y); ++y) {
        for (auto x = static_cast<int>(middle.Min().x); x < static_cast<int>(middle.Max().x); ++x) {
            const Pixel a = one.At(x, y);
            const Pixel b = other.At(x, y);
            // Each pixel may differ by 18 shades over its three colours, and what one leaves
            // unused another may use: differences of 30 and 2 add 12 and -16, which still passes.
            // An area without pixels stays at 0 and so never looks alike.
            excess += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) - 3 * kToleratedShades;
        }
    }
    return excess < 0;
}

}  // namespace

RealGame::RealGame(Resolution screenSize) : desktop(screenSize), dataFolder(desktop.PathOf("tractlords")) {}

RealGame::~RealGame() {
    // The log is searched first, so that an error found in it also brings out the log and the two
    // pictures below.
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.find(" error: "), std::string::npos) << line;
    }
    if (!testing::Test::HasFailure()) return;
    fmt::print(stderr, "The game's log:\n{}", Log());
    if (twin) twin->platform.SaveScreenshot("twin");
    EXPECT_TRUE(FolderFiles(TRACTLORDS_SCREENSHOT_DIR).Write("real.png", EncodePng(desktop.Screenshot())));
}

void RealGame::Launch() {
    // On a second launch, emplace destroys the earlier Process first, which kills that program and
    // waits for its end.
    process.emplace(Process::Command{
        .words = {TRACTLORDS_PROGRAM},
        .environment = {desktop.DisplayVariable(), "XDG_DATA_HOME=" + desktop.folder.Location(), "SDL_VIDEODRIVER=x11",
                        "SDL_AUDIODRIVER=dummy", "LANG=en_US.UTF-8", "LANGUAGE"},
        .outputPath = desktop.PathOf(kLogFile)});
    LaunchTwin();
    SkipIntro();
}

void RealGame::LaunchTwin() {
    MemoryFiles copy;
    // Only the top folder and the folder of saved games are copied; the listing gives bare names,
    // so the path of a saved game is put together again.
    for (const std::string_view folder : {std::string_view("."), Saving::kSaveGameDirectory}) {
        for (const FileEntry& file : dataFolder.List(folder)) {
            const std::string path = folder == "." ? file.name : Saving::PathOf(file.name);
            copy.Put(path, dataFolder.Read(path).value_or(""));
        }
    }
    twin.emplace(tl::Launch{.offscreenSize = desktop.size, .dataFolder = &copy});
}

// Nothing tells when the start-up is over, except that presses begin to be heard. In the start menu, nothing lies
// there.
void RealGame::SkipIntro() {
    twin->platform.video.filmSeconds = 10;
    // The twin plays the intro to show where its skip button lies, and then closes it by the same
    // click.
    twin->layers.menus.PlayIntroVideo();
    const Vec2 skip = twin->CentreOf("CloseIntroVideoButton");
    twin->ClickAt(skip);

    const int before = TimesLogged(kLoggedAtEachPress);
    AwaitRunning("the start-up", [&] {
        // Pressed anew at each poll, because a press during the start-up may go unheard.
        desktop.Operate(MoveTo(skip) + " click 1");
        return TimesLogged(kLoggedAtEachPress) > before;
    });
}

void RealGame::QuitFromStartMenu() {
    ClickThrough({"StartMenu/Quit"});
    if (Await("the program's end", [&] { return process->ExitCode().has_value(); })) {
        EXPECT_EQ(process->ExitCode(), 0);
    }
}

void RealGame::ClickThrough(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        AwaitShown(name);
        // After a failure the widget may be missing from the twin too, and looking for its centre
        // would only add more failures.
        if (testing::Test::HasFailure()) return;
        ClickAt(twin->CentreOf(name));
    }
}

void RealGame::AwaitShown(std::string_view name) {
    if (testing::Test::HasFailure()) return;
    // Hovering also scrolls the widget into view and gives it the look that it has under the
    // pointer. The real pointer is put on the same spot below, or the pictures would differ.
    twin->Hover(name);
    twin->Frames();
    const Widget* widget = twin->game.engine.canvas.FindShown(name);
    // Hover has already reported the missing widget.
    if (!widget) return;

    desktop.Operate(MoveTo(twin->CentreOf(name)));
    const Canvas& canvas = twin->game.engine.canvas;
    const Rect area =
        Rect::Between(canvas.CanvasToScreen(widget->Bounds().Min()), canvas.CanvasToScreen(widget->Bounds().Max()));
    const Pixmap expected = twin->platform.Screenshot();
    AwaitRunning(name, [&] { return LooksAlike(desktop.Screenshot(), expected, area); });
}

void RealGame::ClickAt(Vec2 pixel) {
    // The twin follows only after the log shows that the program has heard the press.
    AwaitLogged(kLoggedAtEachPress, [&] { desktop.Operate(MoveTo(pixel) + " mousedown 1 mouseup 1"); });
    twin->ClickAt(pixel);
}

void RealGame::Drag(Vec2 from, Vec2 to) {
    desktop.Operate(fmt::format("{} mousedown 1 {} mouseup 1", MoveTo(from), MoveTo(to)));
    twin->Drag(from, to);
}

void RealGame::ZoomOut(int notches) {
    // Button 5 is a turn of the wheel towards the user, one click for each notch, hence the
    // negative notches for the twin.
    desktop.Operate(fmt::format("click --repeat {} --delay 10 5", notches));
    twin->Wheel(static_cast<float>(-notches));
}

void RealGame::Tap(Key key) {
    // A key that is not listed makes at() throw, so a new one needs its xdotool name here.
    const std::map<Key, std::string> names{{Key::F7, "F7"}, {Key::P, "p"}};
    desktop.Operate("key " + names.at(key));
    twin->Tap(key);
}

void RealGame::Unlock(std::string_view entry) {
    ClickThrough({entry, "Watch"});
    // The twin's clock moves only with its frames, so the video is stepped through at once. The
    // program takes its real time, which the next ClickThrough waits out by comparing pictures.
    twin->Seconds(StandInVideoPanel::kSeconds + 0.1);
    ClickThrough({entry});
}

void RealGame::StartFirstHunt() {
    ClickThrough({"NewGame", "Continue", "GameModeOption0", "Continue", "MonsterOption0", "Start", "Continue"});
}

void RealGame::LoadFromStartMenu(std::string_view fileName) {
    Unlock("LoadGame");
    AwaitLogged("Successfully loaded", [&] { ClickThrough({fmt::format("{}/Load", fileName)}); });
    twin->Seconds(1);
}

void RealGame::Peek() {
    // The file is read only after the log reports the save, so that it is complete and not the one
    // from an earlier peek.
    AwaitLogged("Successfully saved", [&] { desktop.Operate("key F5"); });
    const std::string path = Saving::PathOf(Saving::kQuickSaveGameName);
    twin->platform.dataFolder.Put(path, dataFolder.Read(path).value_or(""));
    Saving& saving = twin->layers.savedGames.saving;
    EXPECT_FALSE(saving.CheckSaveGame(path)) << "The quick save will not load";
    saving.Load(path);
    twin->Frames();
}

void RealGame::PeekUntil(std::string_view what, const std::function<bool()>& hasHappened) {
    AwaitRunning(what, [&] {
        // The condition can look at the twin, which each round brings up to date.
        Peek();
        return hasHappened();
    });
}

void RealGame::AwaitLogged(std::string_view text, const std::function<void()>& deed) {
    // Counted before the deed, so that a line written while the deed still runs is not missed, and
    // older lines do not count.
    const int before = TimesLogged(text);
    deed();
    AwaitRunning(text, [&] { return TimesLogged(text) > before; });
}

void RealGame::AwaitRunning(std::string_view what, const std::function<bool()>& hasHappened) {
    Await(what, [&] {
        // Asked before the condition: if the program has ended by now, the condition sees all that
        // it left behind. Asked afterwards, an event and an exit in between would be reported as a
        // failure.
        const std::optional<int> exitCode = process->ExitCode();
        if (hasHappened()) return true;
        EXPECT_FALSE(exitCode) << "The program ended with " << *exitCode << " before " << what;
        return false;
    });
}

std::string RealGame::Log() const {
    return desktop.folder.Read(kLogFile).value_or("");
}

int RealGame::TimesLogged(std::string_view text) const {
    const std::string log = Log();
    int times = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

}  // namespace tl
