#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl {

// The numbers travel in messages and replay files.
enum class OrderType : std::uint8_t {
    Buy = 0,               // i1: kind, i2: tract, b: wall point or kNoWallPoint; a point
    Select = 1,            // i1: 1 adds to the selection, 0 replaces it; ids
    MoveAllSelected = 2,   // i1: 1 for an attack-move; a point
    RightClickAThing = 3,  // i1: the thing's permaId, i2: its owner's slot
    ActionButton = 4,      // i1: the owning thing's permaId or kNoThing, i2: further type, b: ActionType
};

// The buttons of the command card that do not buy. Back and MoreBuildOptions never leave the interface.
enum class ActionType : std::uint8_t {
    Back = 0,
    Unload = 1,
    SelectCargo = 2,
    DropExtraLives = 3,
    Deconstruct = 4,
    Repair = 5,
    Upgrade = 6,
    Research = 7,
    MoreBuildOptions = 8,
};

constexpr bool NeedsOwningThing(ActionType action) {
    return action != ActionType::Research && action != ActionType::MoreBuildOptions;
}

// One command of a human player, as it is queued, sent to the peers and kept for the replay.
struct Order {
    static constexpr std::uint8_t kNoWallPoint = 99;
    static constexpr int kNoThing = -1;
    // Far more than anybody can select, and still short enough for one message.
    static constexpr std::size_t kMostIds = 10000;

    int stepId = 0;  // the lockstep turn that carries it out
    int playerNetId = 0;
    OrderType orderType = OrderType::Buy;
    int i1 = 0;
    int i2 = 0;
    std::uint8_t b = 0;
    int xTimesK = 0;
    int yTimesK = 0;
    std::optional<std::vector<int>> ids{};

    // Only network play fills these.
    int gamestepItWasReceived = -1;
    int networkAverage = 0;
    int runtimeAverage = 0;

    std::string ToStringCustom() const;
    bool operator==(const Order&) const = default;
};

}  // namespace tl
