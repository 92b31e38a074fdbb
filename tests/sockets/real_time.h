#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "net/lockstep/peer_link.h"

namespace tl {

struct Peer;

using SteadyClock = std::chrono::steady_clock;

// Frames at the rate that the game draws them, for the peers given, so that their clocks keep to real time, until the
// time is up or the condition holds. Whether it holds.
bool PlayInRealTime(const std::vector<Peer*>& peers, SteadyClock::duration lasting,
                    const std::function<bool()>& isDone);

// What the lobby's screen tells its player, in a word that a test's account can print.
const char* Shown(LinkStatus status);

double Milliseconds(SteadyClock::duration duration);

}  // namespace tl
