#pragma once

#include <string>

namespace tl {

namespace mode {
inline constexpr int MonsterHunt = 0;
inline constexpr int FullConquest = 1;
inline constexpr int ImperialConflict = 2;
}  // namespace mode

// A way to play a match and to win it.
struct GameMode {
    int id = 0;
    std::string name;
    std::string technicalName;
    std::string description;
    bool locked = false;
};

}  // namespace tl
