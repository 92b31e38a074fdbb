#include "view/sky.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "view/depths.h"
#include "view/pictures.h"
#include "view/view_frame.h"

namespace tl {

// An endless sheet with a cloud in each cell. Lengths are world units on the sheet itself.
struct Sky::Bank {
    float depth;  // behind the islands
    float cell;
    float scale;
    float opacity;
    float wind;      // each second
    float goneFrom;  // the camera distance at which it has faded out, before it turns into a speckle
};

Sky::Sky(const Engine& engine, const Pictures& pictures)
    : engine_(engine), sky_(pictures.Named("terrain/sky")), clouds_(pictures.clouds) {}

void Sky::Draw(const ViewFrame& frame) const {
    const Rect screen = engine_.camera.VisibleArea().Grown(frame.cameraDistance / 10);
    if (sky_) {
        frame.world.Add(
            sky_, {.position = screen.Centre(), .depth = {layer::Sky}, .scale = screen.Size() / sky_.WorldSize()});
    }
    if (!frame.hasFullDetail || clouds_.empty()) return;
    DrawBank(frame, {.depth = 70, .cell = 46, .scale = 6.5F, .opacity = 0.4F, .wind = 0.8F, .goneFrom = 1000});
    DrawBank(frame, {.depth = 9, .cell = 15, .scale = 2.2F, .opacity = 0.7F, .wind = 0.35F, .goneFrom = 28});
}

void Sky::DrawBank(const ViewFrame& frame, const Bank& bank) const {
    constexpr float kFadingDistance = 12;
    const float presence = std::min(1.0F, (bank.goneFrom - frame.cameraDistance) / kFadingDistance);
    if (presence <= 0) return;

    const Camera& camera = engine_.camera;
    const float perspective = frame.cameraDistance / (frame.cameraDistance + bank.depth);
    const Vec2 eye = camera.position - Vec2{bank.wind * static_cast<float>(engine_.time.Seconds()), 0};
    const Rect seen = Rect::Around(eye, camera.VisibleArea().Size() / perspective).Grown(bank.cell / 2);
    const auto cellOf = [&](float length) { return static_cast<int>(std::floor(length / bank.cell)); };

    for (int row = cellOf(seen.Max().y); row >= cellOf(seen.y); --row) {
        for (int column = cellOf(seen.x); column <= cellOf(seen.Max().x); ++column) {
            // Seeded by its cell, a cloud is the same whenever it comes into view.
            Random chance(static_cast<std::uint64_t>(std::int64_t{row} * 1'000'003 + column));
            const Vec2 place{static_cast<float>(column) + chance.Value(), static_cast<float>(row) + chance.Value()};
            const float scale = bank.scale * chance.Between(0.7F, 1.2F) * perspective;
            frame.world.Add(chance.Pick(clouds_),
                            {.position = camera.position + (place * bank.cell - eye) * perspective,
                             .depth = {layer::Clouds, -static_cast<int>(bank.depth)},
                             .scale = {scale, scale},
                             .tint = kWhite.WithAlpha(bank.opacity * presence)});
        }
    }
}

}  // namespace tl
