/*
 * Measures the processor time of a frame that holds 6000 sprites. An in-memory platform supplies
 * 200 pictures of equal size, and the driver's callback adds 1000 units of six sprites at random
 * places. One call of the driver comes before the clock starts, so its cost stays out of the
 * printed average.
 */
#include <fmt/core.h>

#include <ctime>

#include "engine/engine.h"
#include "support/engine/ui_driver.h"

namespace tl {
namespace {

constexpr int kUnits = 1000;
constexpr int kSpritesPerUnit = 6;
constexpr int kPictures = 200;
constexpr int kFrames = 300;

// The engine's own share of a crowded frame: culling, sorting and batching, without the renderer's work.
double MillisecondsPerCrowdedFrame() {
    MemoryPlatform platform;
    Engine engine(platform.Bundle());
    for (int i = 0; i < kPictures; ++i) platform.AddPicture(fmt::format("img/{}", i), 100, 120);
    const std::vector<Sprite> pictures = engine.sprites.LoadFolder("img");

    UiDriver driver(platform, engine, [&] {
        for (int unit = 0; unit < kUnits; ++unit) {
            const Vec2 feet{engine.random.Between(-8, 8), engine.random.Between(-5, 5)};
            for (int part = 0; part < kSpritesPerUnit; ++part) {
                // Parts 0 to 5 give 0, 0, 1, 1, 2, 2, so sprites share a value in pairs. A unit at
                // y 2.5 gets -250 as its second value.
                const Depth depth{part / 2, static_cast<int>(-100 * feet.y)};
                engine.world.Add(engine.random.Pick(pictures), {.position = feet, .depth = depth, .flipX = feet.x < 0});
            }
        }
    });
    driver.Frames();
    const std::clock_t start = std::clock();
    driver.Frames(kFrames);
    // std::clock counts processor time, not elapsed time: 0.6 seconds over 300 frames gives 2.00.
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
}

}  // namespace
}  // namespace tl

int main() {
    fmt::print("sprites_6000_ms_per_frame {:.2f}\n", tl::MillisecondsPerCrowdedFrame());
}
