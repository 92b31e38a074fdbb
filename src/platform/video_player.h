#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/pixmap.h"

namespace tl {

// The frames of one film, in order.
class Reel {
public:
    virtual ~Reel() = default;

    virtual double FramesPerSecond() const = 0;
    // False at the end, and where the film is damaged.
    virtual bool DecodeNextFrame() = 0;
    // The frame decoded last.
    virtual Pixmap Picture() const = 0;
};

// Plays one packaged film at a time, without sound.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    // By resource path, such as "video/intro". `onEnd` is called once, when no frame is left to show: at once if the
    // film is missing or cannot be opened, and never after `Stop`.
    void Play(std::string_view path, std::function<void()> onEnd);
    void Stop();
    // Lets time pass. Returns a picture whenever a new one is due.
    std::optional<Pixmap> Advance(double seconds);

protected:
    // Null when there is no such film.
    virtual std::unique_ptr<Reel> Open(std::string_view path) = 0;

private:
    void End();

    std::unique_ptr<Reel> reel_;
    std::function<void()> onEnd_;
    double framesDue_ = 0;
};

}  // namespace tl
