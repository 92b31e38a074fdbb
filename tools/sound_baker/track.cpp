/*
 * Holds sound as interleaved floats and passes it through pipes from one command line tool to the
 * next. A track is filled from a command's output, mixed, trimmed or looped in memory, then scaled
 * and written out through sox. Positions in seconds are turned into whole frames, so the channels
 * stay aligned.
 */
#include "sound_baker/track.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "sound_baker/source.h"

namespace tl {
namespace {

constexpr double kHighestPeak = -2;  // dB of true peak; a lossy encoding overshoots a little
// About 0.3% of the peak.
constexpr double kSilence = -50;     // dB below the peak

// The shell starts even if the command itself does not exist; that shows only in the exit status,
// which Finish checks.
std::FILE* Start(const std::string& command, const char* direction) {
    std::FILE* pipe = popen(command.c_str(), direction);
    if (!pipe) throw SoundError("cannot start: " + command);
    return pipe;
}

void Finish(std::FILE* pipe, const std::string& command) {
    if (pclose(pipe) != 0) throw SoundError("failed: " + command);
}

}  // namespace

Track Track::OutputOf(const std::string& command, int channels) {
    Track track(channels);
    std::FILE* pipe = Start(command, "r");
    std::array<float, 16'384> block;
    while (const std::size_t count = std::fread(block.data(), sizeof(float), block.size(), pipe)) {
        track.samples_.insert(track.samples_.end(), block.begin(), block.begin() + count);
    }
    Finish(pipe, command);
    // A tool can report success and still give no samples or only zeros, so this is checked apart
    // from its exit status.
    if (track.Peak() == 0) throw SoundError("nothing is heard from: " + command);
    return track;
}

// Grows the track with silence where the other one reaches past its end. Both need the same number
// of channels, as samples are added one to one.
void Track::Mix(const Track& other, double atSeconds, double gain) {
    std::size_t at = SamplesIn(atSeconds);
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const float sample : other.samples_) samples_[at++] += static_cast<float>(sample * gain);
}

float Track::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Track::TrimSilentEnd() {
    const double threshold = Peak() * GainOf(kSilence);
    std::size_t length = samples_.size();
    while (length > 0 && std::abs(samples_[length - 1]) < threshold) --length;
    // Rounds up to a whole stereo frame: 7 samples become 8, while an even count stays. In mono
    // nothing is added.
    samples_.resize(length + length % channels_);
}

void Track::CloseLoop(double seconds, bool crossfade) {
    const std::size_t length = SamplesIn(seconds);
    // There must be something to lay over, and no more than the loop itself holds. So 63 seconds
    // can close at 60, but 5 seconds cannot close at 2.
    if (samples_.size() <= length || samples_.size() > 2 * length) throw SoundError("the loop's overlap does not fit");
    const std::size_t overlap = samples_.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        const float tail = samples_[length + i];
        // The tail starts at full strength, so the loop's first sample carries on from its last.
        // The square roots keep the combined power even: halfway, both sides stand at about 0.71.
        samples_[i] = crossfade ? samples_[i] * std::sqrt(share) + tail * std::sqrt(1 - share) : samples_[i] + tail;
    }
    samples_.resize(length);
}

void Track::SetLoudness(double lufs, const std::function<double(const Loudness&)>& measure) {
    const Loudness loudness = Measured();
    const double measured = measure(loudness);
    // A measure that is not finite would make the gain useless.
    if (!std::isfinite(measured)) throw SoundError("the sound is too short or too faint to be measured");
    // The smaller gain wins. Going from -26 to -20 LUFS asks for 6 dB, but a true peak of -5
    // leaves room for only 3, so the result stays at -23.
    const double gain = GainOf(std::min(lufs - measured, kHighestPeak - loudness.TruePeak()));
    for (float& sample : samples_) sample *= static_cast<float>(gain);
}

void Track::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // With -R and -D sox neither varies its random numbers nor adds dither, so equal samples give
    // equal files. The input has to be described in full, since raw floats have no header.
    const std::string command = fmt::format("sox -R -D -t f32 -r {} -c {} - {} {}", kRate, channels_,
                                            file.extension() == ".ogg" ? "-C 3" : "-b 16", Quoted(file));
    std::FILE* pipe = Start(command, "w");
    std::fwrite(samples_.data(), sizeof(float), samples_.size(), pipe);
    Finish(pipe, command);
}

// For amplitudes: 20 dB is a factor of 10, and -6 dB about a half.
double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added,
    // and a new one opened: it's becomes 'it'\''s'.
    for (const char letter : word) quoted += letter == '\'' ? R"('\'')" : std::string(1, letter);
    return quoted + "'";
}

}  // namespace tl
