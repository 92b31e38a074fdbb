/*
 * Measures how loud a sound is, doing the work on each sample once, in the constructor. There
 * every channel is filtered and its power goes into a running sum, from which Integrated and
 * Loudest get the energy of any stretch by subtracting two entries. The true peak is found apart
 * from this, from the unfiltered samples. Mean power becomes LUFS in Of, and averages are taken
 * before that step, on power and not on decibels.
 */
#include "sound_baker/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace tl {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70;  // LUFS
constexpr double kRelativeGate = -10;  // LU below the average of the blocks above the absolute gate
constexpr double kOffset = -0.691;     // so that a sine of 1 kHz reads its level in dB
constexpr double kSilent = -std::numeric_limits<double>::infinity();

// A filter of second order.
class Biquad {
public:
    // The coefficients must already be divided by a0, as a[0] is taken to be 1 and never read. The
    // filter remembers its last two inputs and outputs, so each channel needs its own, fed in
    // order.
    Biquad(std::array<double, 3> b, std::array<double, 3> a) : b_(b), a_(a) {}

    double operator()(double x) {
        const double y = b_[0] * x + b_[1] * x1_ + b_[2] * x2_ - a_[1] * y1_ - a_[2] * y2_;
        // exchange stores the new value and returns the old one, which moves back a place. This
        // has to follow the sum above, which needs the values from before.
        x2_ = std::exchange(x1_, x);
        y2_ = std::exchange(y1_, y);
        return y;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 3> a_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The ear's weighting of a frequency: a rise of 4 dB above 1.7 kHz, as the head shapes what reaches it, and a fall
// below 40 Hz, which it hardly hears. The filters are those of the standard, worked out for any rate.
Biquad HighShelf(int rate) {
    constexpr double kFrequency = 1681.974450955533;
    constexpr double kGain = 3.999843853973347;  // dB
    constexpr double kQuality = 0.7071752369554196;
    // The tangent makes up for the way a digital filter bends frequencies, so the corner stays in
    // place at any rate. It needs a rate above twice the frequency.
    const double k = std::tan(std::numbers::pi * kFrequency / rate);
    const double vh = std::pow(10, kGain / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kQuality + k * k;
    return Biquad({(vh + vb * k / kQuality + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQuality + k * k) / a0},
                  {1, 2 * (k * k - 1) / a0, (1 - k / kQuality + k * k) / a0});
}

Biquad HighPass(int rate) {
    constexpr double kFrequency = 38.13547087602444;
    constexpr double kQuality = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kFrequency / rate);
    const double a0 = 1 + k / kQuality + k * k;
    // The first three coefficients sum to 0, so a constant offset in the samples adds no lasting
    // loudness.
    return Biquad({1, -2, 1}, {1, 2 * (k * k - 1) / a0, (1 - k / kQuality + k * k) / a0});
}

// Points between two samples, by a windowed sinc of twelve taps: sample k counts for the point at m + offset as
// weights[k + kBefore].
constexpr int kBefore = 5;
constexpr int kTaps = 12;
constexpr std::array kOffsets = {0.25, 0.5, 0.75};

// The offset must not be whole: t would be 0 at one tap, and the sinc 0 / 0.
std::array<double, kTaps> InterpolationWeights(double offset) {
    // This is 6.5, while the farthest tap lies 5.75 samples away, so the window narrows towards
    // the ends without reaching zero.
    constexpr double kHalfWindow = kTaps / 2 + 0.5;
    std::array<double, kTaps> weights;
    double sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
        const double t = (tap - kBefore - offset) * std::numbers::pi;
        const double window = std::cos(t / (2 * kHalfWindow));
        sum += weights[tap] = std::sin(t) / t * window * window;
    }
    // Makes the weights sum to 1, so that a steady signal keeps its level between samples.
    for (double& weight : weights) weight /= sum;
    return weights;
}

double TruePeakOf(std::span<const float> samples, int channels) {
    static const std::array<std::array<double, kTaps>, kOffsets.size()> kWeights = [] {
        std::array<std::array<double, kTaps>, kOffsets.size()> weights;
        for (std::size_t i = 0; i < kOffsets.size(); ++i) weights[i] = InterpolationWeights(kOffsets[i]);
        return weights;
    }();
    const auto frames = static_cast<std::ptrdiff_t>(samples.size() / channels);
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.0 : static_cast<double>(samples[frame * channels + channel]);
        };
        // Starts one frame early to cover the points between the silence before the sound and its
        // first sample. The last frame covers those after the end in the same way.
        for (std::ptrdiff_t frame = -1; frame < frames; ++frame) {
            peak = std::max(peak, std::abs(at(frame)));
            for (const auto& weights : kWeights) {
                double point = 0;
                for (int tap = 0; tap < kTaps; ++tap) point += weights[tap] * at(frame + tap - kBefore);
                peak = std::max(peak, std::abs(point));
            }
        }
    }
    // Full scale, 1, reads 0 dB and 0.5 about -6 dB. Silence gives minus infinity.
    return 20 * std::log10(peak);
}

}  // namespace

Loudness::Loudness(std::span<const float> samples, int channels, int rate)
    : rate_(rate), energy_(samples.size() / channels + 1), truePeak_(TruePeakOf(samples, channels)) {
    // Doubling the power of a single channel raises its reading by about 3 dB.
    const double speakers = channels == 1 ? 2 : 1;
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = HighShelf(rate);
        Biquad highPass = HighPass(rate);
        for (std::size_t frame = 0; frame + 1 < energy_.size(); ++frame) {
            const double weighted = highPass(shelf(samples[frame * channels + channel]));
            energy_[frame + 1] += speakers * weighted * weighted;
        }
    }
    // Entry n now holds the energy of the first n frames. Powers of 1, 4 and 2 become 0, 1, 5, 7,
    // and the last two frames hold 7 - 1 = 6.
    for (std::size_t frame = 1; frame < energy_.size(); ++frame) energy_[frame] += energy_[frame - 1];
}

double Loudness::Integrated() const {
    const std::size_t length = FramesIn(kBlockSeconds);
    const std::size_t step = FramesIn(kBlockStepSeconds);
    std::vector<double> blocks;
    // Counts whole blocks alone: one second at 48000 Hz has 7, starting 4800 frames apart. A sound
    // shorter than one block has none and reads as silent.
    for (std::size_t start = 0; start + length < energy_.size(); start += step) {
        blocks.push_back((energy_[start + length] - energy_[start]) / static_cast<double>(length));
    }
    const auto averageAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (Of(block) <= gate) continue;
            sum += block;
            ++count;
        }
        return count == 0 ? 0 : sum / count;
    };
    const double ungated = averageAbove(kAbsoluteGate);
    if (ungated == 0) return kSilent;
    // The second gate never falls below the first. An average of -20 puts it at -30, but one of
    // -65 would put it at -75, so it stays at -70.
    return Of(averageAbove(std::max(kAbsoluteGate, Of(ungated) + kRelativeGate)));
}

double Loudness::Loudest(double seconds) const {
    const std::size_t length = FramesIn(seconds);
    const std::size_t frames = energy_.size() - 1;
    // For a sound shorter than the stretch the loop does not run, and its whole energy is spread
    // over the full length. One of 0.05 s measured over 0.1 s reads about 3 dB lower than over its
    // own length.
    double most = length > frames ? energy_.back() : 0;
    for (std::size_t end = length; end <= frames; ++end) most = std::max(most, energy_[end] - energy_[end - length]);
    return Of(most / static_cast<double>(length));
}

double Loudness::Of(double meanPower) const {
    return meanPower > 0 ? kOffset + 10 * std::log10(meanPower) : kSilent;
}

std::size_t Loudness::FramesIn(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * rate_));
}

}  // namespace tl
