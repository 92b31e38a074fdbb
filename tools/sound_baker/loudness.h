#pragma once

#include <span>
#include <vector>

namespace tl {

// How loud a sound is to the ear, by the broadcasters' measure: K-weighted and in LUFS, with its true peak in dB.
// The samples are interleaved; a sound of one channel counts as heard from both speakers, as the game plays it.
class Loudness {
public:
    Loudness(std::span<const float> samples, int channels, int rate);

    // Over the whole sound, in blocks of 0.4 s that overlap by three quarters. Blocks under -70 LUFS, and then those
    // 10 LU under the average of the rest, are left out, so that pauses do not count. Minus infinity when silent.
    double Integrated() const;
    // Of the loudest stretch of so many seconds, ungated. A shorter sound is counted with silence after it.
    double Loudest(double seconds) const;
    // The highest of the samples and of the waves between them, as four times the rate shows them.
    double TruePeak() const { return truePeak_; }

private:
    double Of(double meanPower) const;
    std::size_t FramesIn(double seconds) const;

    int rate_;
    std::vector<double> energy_;  // the weighted power summed over the channels, added up frame by frame from 0
    double truePeak_ = 0;
};

}  // namespace tl
