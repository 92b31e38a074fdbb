#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/thing_ids.h"
#include "core/general.h"
#include "support/content/test_content.h"
#include "things/thing.h"
#include "world/tract.h"

namespace tl {

// Keeps what the match controller announces. For other events, add a listener of your own to `general.listener`.
struct RecordingListener : MatchListener {
    void OnMatchStarting() override { ++mapAttempts; }
    void OnMatchStarted(bool firstMatchEver) override { starts.push_back(firstMatchEver); }
    void OnMatchEnded(MatchResult result) override { endings.push_back(result); }
    void OnSettingChanged(Setting setting) override { changedSettings.push_back(setting); }
    void OnNetworkLog(std::string_view line) override { networkLog.emplace_back(line); }
    void OnTechResearched(const Player&, const TechType& tech) override { researched.push_back(tech.id); }
    void OnCargoSelected(const Thing& cargo) override { selectedCargo.push_back(cargo.permaId); }

    int mapAttempts = 0;
    std::vector<bool> starts;
    std::vector<MatchResult> endings;
    std::vector<Setting> changedSettings;
    std::vector<std::string> networkLog;
    std::vector<int> researched;
    std::vector<int> selectedCargo;
};

// A network with nobody else on it: each turn, one local order comes straight back.
struct LoopbackLink : LockstepLink {
    explicit LoopbackLink(General& match) : general(match) {}

    int LocalNetId() const override { return netId; }
    bool EveryoneIsConfirmed() const override { return confirmed; }
    void SendLocalPlayersOrders() override;
    void OnStepAttempted() override {}

    General& general;
    int netId = 1;
    bool confirmed = true;
};

struct MatchOptions {
    std::uint32_t seed = 12345;
    int mapSize = 3;
    int gameMode = mode::FullConquest;
    int activePlayers = 1;
    int difficulty = difficulty_level::Hard;
    int aiLevel = ai_level::Medium;
    int race = race::King;
    int hunt = 0;
    bool network = false;
};

// The match runs at once, without a briefing.
void StartMatch(General& general, const MatchOptions& options);
// Afterwards nothing is on it, nothing grows and the local player cannot lose.
void EmptyTheMap(General& general);
// Exactly there, in whichever tract is nearest.
Thing& Spawn(General& general, int kindId, int slotId, V2Int position);

// The whole simulation on a platform held in memory.
struct TestMatch : TestContent {
    static constexpr int kFrame = 16;
    static constexpr Resolution kScreen{1920, 1080};

    TestMatch();

    void Start(const MatchOptions& options = {}) { StartMatch(general, options); }
    // The same map with nothing on it, where nothing grows and the local player cannot lose.
    void StartEmpty(const MatchOptions& options = {});

    void Step(int frameTime = kFrame) { general.Update(frameTime); }
    void Run(int duration);
    // Whether it came true within the limit.
    bool RunUntil(const std::function<bool()>& isDone, int limit = 60000);
    // Long enough for the single-player orders given so far to be carried out.
    void Turn();

    Thing& Spawn(int kindId, int slotId, V2Int position) { return tl::Spawn(general, kindId, slotId, position); }
    // Queues a select order of the local player.
    void Select(std::initializer_list<const Thing*> things);

    Player& You() { return *general.locallyControlledPlayer; }
    Player& Slot(int slotId) { return *general.players[slotId]; }
    Tract& Home() { return *You().startTract; }
    // A point this far from the centre of the local player's start tract.
    V2Int AtHome(int dx = 0, int dy = 0) { return Home().currentPos + V2Int{dx, dy}; }

    RecordingListener events;
    General general{content, settings, log};
    LoopbackLink link{general};
};

}  // namespace tl
