#pragma once

#include "platform/video_player.h"

namespace tl {

// Every film is a blank one of the same length. Until the test gives that length there are none, so that the game
// starts at its start menu.
class MemoryVideoPlayer : public VideoPlayer {
public:
    int filmSeconds = 0;

protected:
    std::unique_ptr<Reel> Open(std::string_view /*path*/) override {
        return filmSeconds > 0 ? std::make_unique<BlankReel>(filmSeconds) : nullptr;
    }

private:
    class BlankReel : public Reel {
    public:
        explicit BlankReel(int seconds) : framesLeft_(seconds) {}

        double FramesPerSecond() const override { return 1; }
        bool DecodeNextFrame() override { return framesLeft_-- > 0; }
        Pixmap Picture() const override { return {16, 9, {0, 0, 0, 255}}; }

    private:
        int framesLeft_;
    };
};

}  // namespace tl
