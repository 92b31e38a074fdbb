#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tl {

// Inputs for the door's trial, by the names of their files, from which the fuzzer begins its changes: forged calls at a
// full door, a crowd from one machine, a joiner refused before, the joiner's own address forged, a connected crowd from
// many machines, the seat moved, and places that the transport finds otherwise than the door thought.
std::vector<std::pair<std::string, std::string>> MakeDoorSeeds();

}  // namespace tl
