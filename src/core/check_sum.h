#pragma once

#include <string>

namespace tl {

class General;

// A digest of the match after one game step. Peers compare them to notice that their matches have parted.
struct CheckSum {
    int sum = 0;  // always 0 in single player
    int gameStepId = 0;

    // The text that goes with it in messages and replay files.
    std::string Str() const;
    bool operator==(const CheckSum&) const = default;
};

CheckSum CheckSumOfGame(const General& general);

}  // namespace tl
