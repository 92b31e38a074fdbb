#pragma once

#include <span>
#include <string_view>

namespace tl {

class General;
class Player;
class Tract;
struct DeveloperSwitches;

// Any argument with "debug" in it switches debug mode on.
void GetCommandLineArguments(std::span<const std::string_view> arguments, DeveloperSwitches& switches);

// For player scripts: orders a selection of nothing but the player's fighters there. Says whether it was queued.
bool SelectFightersInTract(General& general, const Player& player, const Tract& tract);

}  // namespace tl
