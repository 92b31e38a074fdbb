/*
 * Reads the debug switch from the command line, and selects a player's fighters in one tract by
 * queueing an ordinary selection order.
 */
#include "core/developer_aids.h"

#include <vector>

#include "core/general.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

void GetCommandLineArguments(std::span<const std::string_view> arguments, DeveloperSwitches& switches) {
    for (const std::string_view argument : arguments) {
        // Matches anywhere in the argument, so "nodebug" switches it on too.
        if (argument.find("debug") != std::string_view::npos) switches.debugMode = true;
    }
}

bool SelectFightersInTract(General& general, const Player& player, const Tract& tract) {
    std::vector<ThingHandle> fighters;
    // The order is carried out later, so it gets handles rather than pointers.
    for (const Thing* fighter : tract.PlayerThingsInTractFighters(player)) fighters.push_back(fighter->handle);
    return general.AddOrderSelect(fighters, player, false);
}

}  // namespace tl
