#pragma once

#include <cstdint>

namespace tl {

class Clock;

// Measures frames and paces them at 60 a second.
class FrameClock {
public:
    static constexpr std::int64_t kFrameMicroseconds = 16'667;
    static constexpr std::int64_t kLongestFrameMicroseconds = 333'000;

    explicit FrameClock(Clock& clock);

    void BeginFrame();
    // Sleeps until the next frame is due. Frames that ran late are not made up for.
    void WaitForNextFrame();

    // The last frame's length, capped so that a stall does not make the game leap.
    float DeltaSeconds() const { return static_cast<float>(delta_) / 1e6F; }
    std::int64_t DeltaMicroseconds() const { return delta_; }
    // The sum of the capped frames.
    double Seconds() const { return static_cast<double>(elapsed_) / 1e6; }
    // From this clock's creation to the start of the frame, stalls included.
    double RealSeconds() const { return static_cast<double>(frameStart_ - created_) / 1e6; }
    std::int64_t FrameCount() const { return frameCount_; }

private:
    Clock& clock_;
    std::int64_t created_;
    std::int64_t frameStart_;
    std::int64_t due_;
    std::int64_t delta_ = 0;
    std::int64_t elapsed_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace tl
