#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/order.h"

namespace tl {

// Commands (Cmd) go to the host; broadcasts (Rpc) go from the host to every peer, itself included.
enum class Call : std::uint32_t {
    CmdSetPlayerReadyToStart = 0x68E96E4B,
    CmdSendNewSettings = 0xB6D9D97F,
    CmdSendReadyToStartConfirmation = 0xB9FE13BD,
    CmdSendNewSettingsConfirmation = 0x23C67354,
    CmdSetPlayerReady = 0xE951B8BC,
    CmdSendConfirmation = 0x3485D019,
    RpcSetPlayerReadyToStart = 0x4B692C35,
    RpcSendNewSettings = 0x6BD0CEE9,
    RpcSetPlayerReady = 0x94516E12,
};

std::string_view NameOf(Call call);
bool IsCommand(Call call);

// What the host has chosen in the lobby.
struct GameSettings {
    static constexpr int kDefaultTurnLength = -1;

    int mapSize = 0;
    int difficulty = 0;
    int multiplayerSeedIsFixed = 0;
    std::uint32_t multiplayerSeed = 0;
    int gameStepsPerLockStepInitial = kDefaultTurnLength;
    int gameModeId = 0;
    int checkSumDetailLevel = 0;

    bool operator==(const GameSettings&) const = default;
};

// A CheckSum as it travels, with its text spelt out.
struct SentCheckSum {
    int sum = 0;
    std::string str;
    int gameStepId = 0;

    bool operator==(const SentCheckSum&) const = default;
};

// --- The calls' arguments ---

struct ReadyToStart {
    int raceId = 0;

    bool operator==(const ReadyToStart&) const = default;
};

struct NewSettings {
    GameSettings settings;
    std::vector<int> raceIds;  // by slot

    bool operator==(const NewSettings&) const = default;
};

struct Confirmation {
    int confirmer = 0;

    bool operator==(const Confirmation&) const = default;
};

// One player's share of one lockstep turn.
struct PlayersTurn {
    int stepId = 0;
    Order order;
    std::vector<SentCheckSum> checkSums;

    bool operator==(const PlayersTurn&) const = default;
};

// One remote call.
struct Message {
    using Arguments = std::variant<ReadyToStart, NewSettings, Confirmation, PlayersTurn>;

    Call call{};
    int objectId = 0;  // the player through whom the call is made
    int netId = 0;     // the player whom it is about
    Arguments arguments;

    bool operator==(const Message&) const = default;
};

// Nothing when a text, an array or the whole is too long for the format.
std::optional<std::string> WriteMessage(const Message& message);
// Nothing unless the bytes are exactly one well-formed message. Its values are still the sender's word.
std::optional<Message> ReadMessage(std::string_view bytes);

}  // namespace tl
