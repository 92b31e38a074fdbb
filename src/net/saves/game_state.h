#pragma once

#include "core/control_group_lists.h"
#include "net/saves/save_records.h"
#include "platform/vec2.h"

namespace tl {

class General;

// What a save keeps of how the player looked at the match.
struct PlayerView {
    Vec2 cameraPosition;
    float cameraDistance = 1;
    ControlGroupLists controlGroups;
};

GameState TransferDataToGameState(const General& general, const PlayerView& view);

// Makes room for a match that comes from a file.
void DestroyEverythingSavable(General& general);
// Replaces the match by that of a state in which FindFault has found nothing.
PlayerView ReCreateEverythingFromLoad(General& general, const GameState& state);

}  // namespace tl
