#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tl {

// Inputs for the door's trial, by the names of their files, from which the fuzzer begins its changes: calls that bear
// no proof from thousands of machines, a crowd from one machine, calls forged in the holders' own addresses, a
// connected crowd from many machines, a full door beside the seat and without it, the seat moved, places that the
// transport finds otherwise than the door thought, and proofs shown out of their time.
std::vector<std::pair<std::string, std::string>> MakeDoorSeeds();

}  // namespace tl
