#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tl {

inline constexpr std::string_view kSaveSuffix = ".sav";
inline constexpr std::string_view kReplaySuffix = ".replay";

// Saves and replays that the game takes, by the names of their files, from which the save fuzzer begins its changes.
// Between them they hold what a small match in full swing rarely does at the moment it is saved: a thing caught
// levelling up, walls on their wall points, control groups, fire and poison, a worker sent to a tree and a victory
// counting down, and files from a smaller catalogue and from the first versions.
std::vector<std::pair<std::string, std::string>> MakeFuzzSeeds();

}  // namespace tl
