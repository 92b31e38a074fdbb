#pragma once

#include "platform/video_player.h"

namespace tl {

class Files;
class Log;

// Plays the Ogg Theora files among the assets.
class TheoraPlayer : public VideoPlayer {
public:
    TheoraPlayer(const Files& assets, Log& log) : assets_(assets), log_(log) {}

protected:
    std::unique_ptr<Reel> Open(std::string_view path) override;

private:
    const Files& assets_;
    Log& log_;
};

}  // namespace tl
