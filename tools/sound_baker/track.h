#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sound_baker/loudness.h"

namespace tl {

// Samples on their way from one sound tool to the next.
class Track {
public:
    static constexpr int kRate = 44'100;

    explicit Track(int channels) : channels_(channels) {}
    // What a shell command writes: raw floats, the channels interleaved.
    static Track OutputOf(const std::string& command, int channels);

    void Mix(const Track& other, double atSeconds, double gain);
    float Peak() const;
    void TrimSilentEnd();
    // Lays all that follows so many seconds over the beginning. What rings on is simply added; a steady sound
    // needs the crossfade.
    void CloseLoop(double seconds, bool crossfade);
    Loudness Measured() const { return Loudness(samples_, channels_, kRate); }
    // Brings the loudness, as the measure has it, to so many LUFS, or as near as the true peak allows.
    void SetLoudness(double lufs, const std::function<double(const Loudness&)>& measure);
    // The extension chooses the format.
    void Save(const std::filesystem::path& file) const;

private:
    std::size_t SamplesIn(double seconds) const { return static_cast<std::size_t>(seconds * kRate) * channels_; }

    int channels_;
    std::vector<float> samples_;
};

double GainOf(double decibels);
// As one word of a shell command.
std::string Quoted(const std::string& word);

}  // namespace tl
