#pragma once

#include <cstdint>
#include <string>

namespace tl {

class General;

// These cover every simulated field of a match and its generator, and nothing that only one peer knows. Orders
// count once they are carried out: peers receive them at different times, and a replay has them all from the start.

std::uint64_t MatchDigest(const General& general);

// One line a field, such as "things[3].hp 25000".
std::string MatchDump(const General& general);

// Where two dumps part; empty when they are the same.
std::string FirstDifference(const std::string& dump, const std::string& otherDump);
std::string FirstDifference(const General& match, const General& otherMatch);

}  // namespace tl
