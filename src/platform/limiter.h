#pragma once

#include <span>

namespace tl {

// Turns a mix down for as long as it would clip, and leaves a quieter one as it is.
class Limiter {
public:
    static constexpr float kCeiling = 0.9F;

    // Left and right samples in turn, on a scale where 1 is the most that a device can play.
    void Apply(std::span<float> samples);

private:
    float peak_ = 0;  // the latest, dying away
};

}  // namespace tl
