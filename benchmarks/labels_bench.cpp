// Keeping rising numbers readable where they pile up, as loot does at a storehouse in a long battle: what it costs a
// frame, and how steadily the numbers rise while workers keep bringing more.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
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
        wishes.push_back({.serial = static_cast<std::uint64_t>(i + 1),
                          .box = Rect::Around(kScreen.Centre(), kNumberSize),
                          .glides = true});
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

// Numbers brought to a storehouse, as a player sees them at the middle zoom: each rises 0.3 of the world's units a
// second for 2 s, at 108 pixels a unit, and the frames come 60 a second.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLifeSeconds = 2;
constexpr double kRisePixelsPerSecond = 0.3 * 108;
constexpr float kJump = 6;  // pixels beyond its rise that a number moves in one frame, more than a glide

struct Pile {
    double numbersPerSecond = 0;
    float spread = 0;  // pixels across which the workers stand
};

// Of the frames in which a number is drawn, in percent.
struct Unrest {
    double jumps = 0;      // it moved more than a glide beyond its rise, or came back after it had gone
    double covers = 0;     // it covers another drawn number
    double comebacks = 0;  // it had gone and is drawn again
    double shown = 0;      // of the frames in which a number lives, those in which it is drawn
};

Unrest Watch(const Pile& pile, double seconds) {
    struct Number {
        std::uint64_t serial;
        double born;
        Vec2 foot;
    };
    std::deque<Number> numbers;
    std::map<std::uint64_t, std::optional<Vec2>> drawnBefore;  // each number's last shift since it was first drawn
    LabelPlaces places;
    std::uint64_t made = 0;
    long drawn = 0, jumps = 0, covers = 0, comebacks = 0, living = 0;
    const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
    for (int frame = 0; frame < frames; ++frame) {
        const double now = frame * kFrameSeconds;
        while (static_cast<double>(made) / pile.numbersPerSecond <= now) {
            // The workers' spots follow one another without a pattern that a row of labels could fall into.
            const double across = std::fmod(static_cast<double>(made) * 0.618034, 1.0) - 0.5;
            numbers.push_back({made + 1, static_cast<double>(made) / pile.numbersPerSecond,
                               kScreen.Centre() + Vec2{static_cast<float>(across) * pile.spread, 0}});
            ++made;
        }
        while (!numbers.empty() && numbers.front().born + kLifeSeconds <= now) numbers.pop_front();

        std::vector<LabelWish> wishes;
        for (const Number& number : numbers) {
            const auto rise = static_cast<float>((now - number.born) * kRisePixelsPerSecond);
            const Vec2 bottom = number.foot - Vec2{0, rise};
            wishes.push_back({.serial = number.serial,
                              .box = Rect::At(bottom - Vec2{kNumberSize.x / 2, kNumberSize.y}, kNumberSize),
                              .glides = true});
        }
        const std::vector<std::optional<Vec2>> shifts = places.Place(wishes, {}, kScreen);
        living += static_cast<long>(wishes.size());
        std::vector<Rect> boxes;
        for (std::size_t i = 0; i < wishes.size(); ++i) {
            if (shifts[i]) boxes.push_back(Rect::At(wishes[i].box.Min() + *shifts[i], kNumberSize));
        }
        drawn += static_cast<long>(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            covers += std::ranges::any_of(
                boxes, [&](const Rect& other) { return &other != &boxes[i] && !boxes[i].Overlap(other).Empty(); });
        }
        for (std::size_t i = 0; i < wishes.size(); ++i) {
            const std::uint64_t serial = wishes[i].serial;
            const auto before = drawnBefore.find(serial);
            if (shifts[i] && before != drawnBefore.end()) {
                if (!before->second) {
                    ++comebacks, ++jumps;
                } else if ((*shifts[i] - *before->second).Length() > kJump) {
                    ++jumps;
                }
            }
            if (shifts[i] || before != drawnBefore.end()) drawnBefore[serial] = shifts[i];
        }
        // Those that have faded out are forgotten.
        std::erase_if(drawnBefore, [&](const auto& entry) { return entry.first < numbers.front().serial; });
    }
    const auto percent = [&](long count) { return drawn == 0 ? 0.0 : 100.0 * static_cast<double>(count) / drawn; };
    return {percent(jumps), percent(covers), percent(comebacks), 100.0 * static_cast<double>(drawn) / living};
}

}  // namespace
}  // namespace tl

// With --piles it also tells how piles of other sizes fare.
int main(int argc, char** argv) {
    tl::PrintFigure("label_places_ms", tl::BestOfRuns(tl::kNumbers));
    tl::PrintFigure("label_jumps_pct", tl::Watch({.numbersPerSecond = 40}, 60).jumps);
    if (argc > 1 && std::strcmp(argv[1], "--piles") == 0) {
        for (const tl::Pile pile : {tl::Pile{10, 0}, tl::Pile{40, 0}, tl::Pile{40, 60}}) {
            const tl::Unrest unrest = tl::Watch(pile, 60);
            fmt::print(
                "{:>3} a second over {:>2} px: jumps {:.2f}%, covers {:.2f}%, comebacks {:.2f}%, shown {:.1f}%\n",
                pile.numbersPerSecond, pile.spread, unrest.jumps, unrest.covers, unrest.comebacks, unrest.shown);
        }
    }
}
