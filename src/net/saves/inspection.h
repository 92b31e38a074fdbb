#pragma once

#include <optional>
#include <string>

namespace tl {

class ManageContent;
struct GameState;
struct Replay;

// A match is saved as far as it has been played, but loaded only if it can be played on for long.
enum class Purpose { Load, Save };

// Each tells the first thing in a file's records that the game could not have written and cannot play: an id or index
// that leads nowhere, a list of the wrong length, a number that a rule would divide by or overflow with.
std::optional<std::string> FindFault(const GameState& state, const ManageContent& content,
                                     Purpose purpose = Purpose::Load);
std::optional<std::string> FindFault(const Replay& replay, const ManageContent& content);

}  // namespace tl
