// The game's own work for a frame with a thousand fighters in view, and the time that it takes to start.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/start_up.h"
#include "armies.h"
#include "measure.h"
#include "platform/desktop/desktop_platform.h"
#include "support/app/test_game.h"
#include "view/map_space.h"

namespace tl {
namespace {

constexpr int kRuns = 3;

// Long enough for corpses and spent arrows to pile up. The quads are made and recorded, but never reach the driver.
double MeanFrameMilliseconds() {
    constexpr int kWarmUpFrames = 1100;
    constexpr int kMeasuredFrames = 600;

    TestGame game({.offscreenSize = Resolution{1920, 1080}});
    game.StartMatch({.mapSize = 3});
    EmptyTheMap(game.general);
    game.stage.cameraMoves.Restore(MapToWorld({kTractPitch / 2, kTractPitch / 2}), 9);

    // The tracts beyond these four keep anyone from winning.
    const auto& grid = game.general.tractsGrid;
    const std::vector<Tract*> field{grid[0][0], grid[0][1], grid[1][0], grid[1][1]};
    RandomMT dice(1);
    double total = 0;
    for (int frame = -kWarmUpFrames; frame < kMeasuredFrames; ++frame) {
        ReinforceArmies(game.general, field, dice,
                        [&](int kindId, Player& side, V2Int position) { game.Spawn(kindId, side.id, position); });
        const double work = CpuMilliseconds([&] { game.Frames(); });
        if (frame >= 0) total += work;
    }
    return game.general.isPaused ? NAN : total / kMeasuredFrames;
}

// As the real program, up to the end of its start-up.
int StartAndLeave() {
    DesktopPlatform desktop(kIndispensableAssets);
    if (!desktop.IsOpen()) return EXIT_FAILURE;
    Game game(desktop.Bundle());
    game.engine.Run([&] {
        game.Update();
        if (game.AppInitializationDone()) std::_Exit(EXIT_SUCCESS);
    });
    return EXIT_FAILURE;
}

// In a process of its own, so that loading the program and its libraries counts too.
double StartUpSeconds(const std::string& program) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("tractlords-bench-{}", getpid());
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' '{}' start >/dev/null 2>&1",
                    data.string(), program);

    const auto launch = std::chrono::steady_clock::now();
    const bool hasStarted = std::system(command.c_str()) == 0;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - launch;
    std::filesystem::remove_all(data);
    return hasStarted ? taken.count() : NAN;
}

}  // namespace
}  // namespace tl

int main(int argc, char** argv) {
    if (argc > 1) return tl::StartAndLeave();

    tl::PrintFigure("frame_cpu_ms", tl::MeanFrameMilliseconds());
    double startUp = tl::StartUpSeconds(argv[0]);
    for (int run = 1; run < tl::kRuns; ++run) startUp = std::min(startUp, tl::StartUpSeconds(argv[0]));
    tl::PrintFigure("startup_s", startUp);
}
