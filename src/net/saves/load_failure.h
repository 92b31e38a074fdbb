#pragma once

#include <string_view>

namespace tl {

// Why a save or the replay was not loaded. Nothing has changed then.
enum class LoadFailure { Missing, Damaged, NetworkMatch };

// The phrase that tells the player.
constexpr std::string_view PhraseKeyOf(LoadFailure failure) {
    switch (failure) {
        case LoadFailure::Missing: return "load_file_missing";
        case LoadFailure::NetworkMatch: return "load_in_network_match";
        case LoadFailure::Damaged: break;
    }
    return "load_file_damaged";
}

}  // namespace tl
