// The cost of keeping rising numbers readable where they pile up, as loot does at a storehouse in a long battle.

#include <algorithm>
#include <vector>

#include "engine/label_places.h"
#include "measure.h"

namespace tl {
namespace {

constexpr int kRuns = 3;
constexpr int kFrames = 10;
constexpr int kNumbers = 1000;
constexpr Rect kScreen{0, 0, 1920, 1080};
constexpr Vec2 kNumberSize{62, 45};  // "+12" at the middle zoom on that screen

// From the frame in which they all appear, through those in which each keeps its place.
double MeanFrameMilliseconds(int numbers) {
    std::vector<LabelWish> wishes;
    for (int i = 0; i < numbers; ++i) {
        wishes.push_back(
            {.serial = static_cast<std::uint64_t>(i + 1), .box = Rect::Around(kScreen.Centre(), kNumberSize)});
    }
    LabelPlaces places;
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) total += CpuMilliseconds([&] { places.Place(wishes, {}, kScreen); });
    return total / kFrames;
}

double BestOfRuns(int numbers) {
    double best = MeanFrameMilliseconds(numbers);
    for (int run = 1; run < kRuns; ++run) best = std::min(best, MeanFrameMilliseconds(numbers));
    return best;
}

}  // namespace
}  // namespace tl

int main() {
    tl::PrintFigure("label_places_ms", tl::BestOfRuns(tl::kNumbers));
}
