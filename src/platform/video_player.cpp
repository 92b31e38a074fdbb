/*
 * Turns elapsed time into decoded frames of one open reel and carries the unspent fraction of a
 * frame over to the next call. A film that cannot be opened and one that has run out both finish
 * through End.
 */
#include "platform/video_player.h"

#include <utility>

namespace tl {

void VideoPlayer::Play(std::string_view path, std::function<void()> onEnd) {
    reel_ = Open(path);
    onEnd_ = std::move(onEnd);
    // One frame is due from the start, so the first Advance shows a picture even if no time has
    // passed.
    framesDue_ = 1;
    if (!reel_) End();
}

void VideoPlayer::Stop() {
    reel_.reset();
    onEnd_ = nullptr;
}

std::optional<Pixmap> VideoPlayer::Advance(double seconds) {
    if (!reel_) return std::nullopt;
    framesDue_ += seconds * reel_->FramesPerSecond();
    if (framesDue_ < 1) return std::nullopt;
    // Late frames are decoded but not shown: with 2.5 due, two are decoded, the second is returned
    // and 0.5 stays owed.
    for (; framesDue_ >= 1; --framesDue_) {
        if (reel_->DecodeNextFrame()) continue;
        End();
        return std::nullopt;
    }
    return reel_->Picture();
}

void VideoPlayer::End() {
    // Moved out before Stop clears it, and called last, so that the callback may start another
    // film without having it stopped here.
    const std::function<void()> onEnd = std::move(onEnd_);
    Stop();
    onEnd();
}

}  // namespace tl
