#pragma once

#include <string>
#include <string_view>

// Where the settings store remembers what rewarded videos have unlocked.

namespace tl {

class SettingsStore;

namespace advert_key {
inline constexpr std::string_view ImperialConflict = "UnlockMode";
inline constexpr std::string_view FullConquest = "UnlockMode1";
inline constexpr std::string_view TwoRivals = "UnlockAis2";
inline constexpr std::string_view ThreeRivals = "UnlockAis3";

// These two hold the index of a leader's tile, which is the race's id less one.
inline constexpr std::string_view OfferedLeader = "SaveLock_index";
inline constexpr std::string_view ChosenLeader = "ChoseLock_index";

inline std::string Leader(int tile) {
    return "locked_" + std::to_string(tile);
}
}  // namespace advert_key

// Sets every missing key to 0, without saving.
void CreateAdvtring(SettingsStore& settings);

}  // namespace tl
