#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tl {

// Scripts for the lobby's trial, by the names of their files, from which the fuzzer begins its changes: two games
// that meet and play, strangers who say nothing, nonsense or a lawful word, hosts that say nothing or only greet,
// a host held up, a line cut after the seat, a match that ends and a flood of lawful calls.
std::vector<std::pair<std::string, std::string>> MakeLobbySeeds();

}  // namespace tl
