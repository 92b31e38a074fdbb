#include "engine/frame_clock.h"

#include <algorithm>

#include "platform/clock.h"

namespace tl {

FrameClock::FrameClock(Clock& clock)
    : clock_(clock), created_(clock.Microseconds()), frameStart_(created_), due_(created_) {}

void FrameClock::BeginFrame() {
    const std::int64_t now = clock_.Microseconds();
    delta_ = std::min(now - frameStart_, kLongestFrameMicroseconds);
    elapsed_ += delta_;
    frameStart_ = now;
    ++frameCount_;
}

void FrameClock::WaitForNextFrame() {
    const std::int64_t now = clock_.Microseconds();
    // Counted from when the frame was due, not from when it began, so that oversleeping does not add up.
    due_ = std::max(due_ + kFrameMicroseconds, now);
    if (due_ > now) clock_.Sleep(due_ - now);
}

}  // namespace tl
