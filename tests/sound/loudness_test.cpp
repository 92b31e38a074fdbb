/*
 * Feeds generated sine tones to the loudness meter and compares its readings, in decibels, with
 * known values. Played renders a list of tones into one interleaved buffer at 44.1 kHz, and each
 * test hands such a buffer to a Loudness and reads its integrated loudness, its loudest stretch or
 * its true peak. The expected values follow from the mean power of the tones, so a changed tone
 * needs its expectation worked out anew.
 */
#include "sound_baker/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tl {
namespace {

constexpr int kRate = 44'100;

struct Tone {
    double seconds;
    double decibels;  // of the peak
    double hertz = 1000;
    double phase = 0;  // in turns
};

// The tones one after another, in as many channels, each channel the same.
std::vector<float> Played(std::initializer_list<Tone> tones, int channels) {
    std::vector<float> samples;
    for (const Tone& tone : tones) {
        // Decibels to a factor of the amplitude: -20 gives 0.1, and 0 gives full scale.
        const double amplitude = std::pow(10, tone.decibels / 20);
        for (int frame = 0; frame < std::lround(tone.seconds * kRate); ++frame) {
            const double turns = tone.phase + tone.hertz * frame / kRate;
            // The copies for all channels go in side by side, so a frame in stereo takes two
            // neighbouring samples.
            samples.insert(samples.end(), channels,
                           static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * turns)));
        }
    }
    return samples;
}

// The broadcasters' own calibration signals, and what their meters must read.
TEST(Loudness, ReadsTheCalibrationTonesAsTheStandardDoes) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        double integrated;
    };
    // Averaged over all its 80 s, the fourth case would read about -24.2, so it holds only if the
    // stretches at -36 are left out. In the fifth everything counts: (40 s * 0.00251 + 20.1 s *
    // 0.01) / 60.1 s is 0.005, which is -23 dB.
    const Case cases[] = {
        {"a steady tone", Played({{20, -23}}, 2), 2, -23},
        {"the same tone from one channel on both speakers", Played({{20, -23}}, 1), 1, -23},
        {"a quieter tone a little longer", Played({{20, -33}}, 2), 2, -33},
        {"quiet stretches around a loud one", Played({{10, -36}, {60, -23}, {10, -36}}, 2), 2, -23},
        {"two levels, both counted", Played({{20, -26}, {20.1, -20}, {20, -26}}, 2), 2, -23},
        {"what the absolute gate leaves out", Played({{20, -72}, {20, -23}, {20, -72}}, 2), 2, -23},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Loudness(test.samples, test.channels, kRate).Integrated(), test.integrated, 0.1) << test.what;
    }
}

TEST(Loudness, WeighsFrequenciesAsTheEarDoes) {
    const double middle = Loudness(Played({{5, -23}}, 2), 2, kRate).Integrated();
    EXPECT_LT(Loudness(Played({{5, -23, 20}}, 2), 2, kRate).Integrated(), middle - 10) << "a rumble hardly counts";
    // The shelf's 4 dB, less the little that it already adds at 1 kHz.
    EXPECT_NEAR(Loudness(Played({{5, -23, 8000}}, 2), 2, kRate).Integrated(), middle + 3.3, 0.3)
        << "a hiss counts more";
}

TEST(Loudness, OfSilenceAndOfShortSounds) {
    const std::vector<float> silence(kRate, 0);
    EXPECT_EQ(Loudness(silence, 1, kRate).Integrated(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Loudness(silence, 1, kRate).Loudest(0.1), -std::numeric_limits<double>::infinity());

    // The tone fills 0.05 s of a stretch of 0.1 s, and half the power is 3 dB less: -20 becomes
    // -23.
    const std::vector<float> click = Played({{0.05, -20}}, 1);
    EXPECT_EQ(Loudness(click, 1, kRate).Integrated(), -std::numeric_limits<double>::infinity()) << "no whole block";
    EXPECT_NEAR(Loudness(click, 1, kRate).Loudest(0.1), -23, 0.2) << "half the stretch is silence";

    const std::vector<float> swell = Played({{1, -40}, {0.1, -20}, {1, -40}}, 1);
    EXPECT_NEAR(Loudness(swell, 1, kRate).Loudest(0.1), -20, 0.2);
    // The levels at -40 have a hundredth of the power of the one at -20, so their 2 s weigh as
    // much as 0.02 s of it. That is 0.12 / 3 = 0.04, or 14 dB less: about -34.
    EXPECT_NEAR(Loudness(swell, 1, kRate).Loudest(3), -20 + 10 * std::log10((0.1 + 2 * 0.01) / 3), 0.2);
}

// A tone of a quarter of the rate, sampled half-way between its crests, has its samples 3 dB under its peak.
TEST(Loudness, FindsThePeaksBetweenTheSamples) {
    // Starting at an eighth of a turn and moving on by a quarter, the samples fall at 45, 135, 225
    // and 315 degrees, where the sine is 0.707 either way.
    const std::vector<float> between = Played({{1, -6, kRate / 4.0, 0.125}}, 2);
    float highestSample = 0;
    for (const float sample : between) highestSample = std::max(highestSample, std::abs(sample));
    EXPECT_NEAR(20 * std::log10(highestSample), -9, 0.1);
    EXPECT_NEAR(Loudness(between, 2, kRate).TruePeak(), -6, 0.3);

    // At 50 Hz a turn has 882 samples, so one lies almost on the crest and hardly anything may be
    // added.
    EXPECT_NEAR(Loudness(Played({{1, -1, 50}}, 1), 1, kRate).TruePeak(), -1, 0.05);
}

}  // namespace
}  // namespace tl
