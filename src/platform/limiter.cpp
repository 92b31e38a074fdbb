#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace tl {

void Limiter::Apply(std::span<float> samples) {
    // About 20 dB a second: slow enough not to follow the single waves of a low note.
    constexpr float kRecovery = 0.99995F;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        peak_ = std::max({peak_ * kRecovery, std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        const float gain = kCeiling / peak_;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace tl
