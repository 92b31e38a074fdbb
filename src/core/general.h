#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/tuning.h"
#include "core/match_links.h"
#include "core/match_listener.h"
#include "core/order_book.h"
#include "core/owning_list.h"
#include "core/player.h"
#include "core/progress.h"
#include "core/random_mt.h"
#include "core/settings.h"
#include "core/shuffle.h"
#include "geometry/v2int.h"
#include "things/handle.h"

namespace tl {

class AI;
class Arrow;
class AStar;
class DeadThing;
class GenerateMap;
class LocalLog;
class ObjectFactory;
struct Connection;
struct CreateThingRequest;
struct GameMode;
struct ThingType;
struct WallPoint;

enum class VictoryCondition { KillBoss, Conquest };

enum class Cheat {
    WinGame,
    LoseGame,
    GainResources,
    SetResourcesNull,
    CreateEveryCreature,
    CreateDLCCreatures,
    CreateTestableCreatures,
    CreateHorseArchers,
    CreateSuperDummy,
    CreateDragons,
};

// All are off in normal play.
struct DeveloperSwitches {
    bool debugMode = false;
    bool debugShowAIs = false;
    bool discoverAllAtGameStart = false;
    bool ignoreLossCondition = false;
    bool autoSaveReplays = false;
    bool runPlayerScripts = false;
    bool recordLocalLog = false;
    bool temporarilyIgnoreWarnings = false;
};

// Counters that deal out zeros and ones in fixed proportions, without a draw.
struct Splitters {
    int EvenlySplitZeroOrOne();    // 1, 0, 1, 0 ...
    int UnEvenlySplitZeroOrOne();  // 1, 1, 0, 1, 1, 0 ...

    int lastOddOrEven = 0;
    int unEvenZeros = 0;
    int unEvenOnes = 0;
};

// The match controller. It owns the match and everything in it, advances it step by step, carries out the players'
// orders and decides who has won. One lives as long as the game runs; all times are milliseconds of game time.
class General {
    struct Parts;
    std::unique_ptr<Parts> parts_;  // first, because the references below point into it

public:
    static constexpr int kGameFrameTurnLength = 16;      // every step of a network match
    static constexpr int kNetworkStepsPerLockstep = 10;  // unless the lobby says otherwise
    static constexpr int kCheckSumHistoryLength = 2;
    static constexpr int kDefaultActivePlayersNr = 2;
    static constexpr int kGridSize = 19;
    static constexpr int kStartRewardAmount = 5000;
    // A `seedDraw` is a random number from outside the match, at least the first and below the second.
    static constexpr int kSeedDrawMin = 10000;
    static constexpr int kSeedDrawLimit = 99999999;

    General(ManageContent& catalogues, SettingsStore& store, Log& problems);
    ~General();

    // Once the content is built: applies the stored settings and progress, and presets the menus' choices.
    void GetSettings(Resolution screen);

    // --- Starting a match (general.cpp) ---

    // A network match takes the lobby's seed instead of the draw.
    void ResetSetSeed(int seedDraw);
    void SetSeed(std::uint32_t newSeed);
    void ResetSettingsWithIsNetworkGame(int seedDraw);
    // Draws on from where `rnd` stands: for a new map, reset the seed first.
    void StartGame();
    void RestartLevel(int seedDraw);
    void CleanLastGameStuff();
    void GainControlOfLocallyControlledPlayer();
    void StartLoading(std::string_view path);
    int PlayersNr() const { return kPassivePlayersNr + activePlayersNr; }
    // In a network match every faction is a person's.
    bool HasComputerFactions() const { return activePlayersNr > 1 && !isNetworkGame; }

    // --- Time (general_step.cpp) ---

    // One rendered frame: a step of that length in single player, one of 16 ms in a network match.
    void Update(int frameTime);
    void Pause() { isPaused = true; }
    void UnPause() { isPaused = false; }
    // Carried out in the world refresh's creation pass, in queue order.
    void CreateCreateThingRequest(CreateThingRequest request);
    void RefreshPlayerTracts();

    // --- Orders (general_orders.cpp); the first five say whether the order was queued ---

    bool AddOrderBuy(V2Int point, const ThingType& thingType, const Tract& tract, const WallPoint* wallPoint,
                     const Player& player);
    bool AddOrderSelect(std::span<const ThingHandle> things, const Player& player, bool addToSelection);
    bool AddOrderMoveAllSelected(V2Int point, const Player& player, bool attackMove);
    bool AddOrderRightClickAThing(const Thing& thing, const Player& clickingPlayer);
    bool AddOrderActionButton(ActionType action, int furtherType, const Thing* owningThing, const Player& player);
    void BuyIfPossible(const Player& player, const Tract& tract, int thingTypeId);
    // A way into the match besides orders. Refused in a network match or a replay, and things outside the
    // factions' tracts.
    bool GrantReward(const Reward& reward);
    // For a replay: one that was granted at this point of the recorded match.
    bool RepeatReward(const Reward& reward);

    // --- The developers' cheats (general_cheats.cpp) ---

    // Neither a peer nor a replay would know of them.
    bool AllowsCheats() const { return !levelIsFinished && !isNetworkGame && !isWatchingReplay; }
    bool ApplyCheat(Cheat cheat);

    // --- Unlocking within a match (general_unlocks.cpp) ---

    void UnLockThingsFromNewThing(Player& player);
    void UnLockTechsFromNewTech(Player& player);

    // --- The end of a match (general_victory.cpp) ---

    void CheckVictoryCondition();
    void CheckLossCondition();
    bool CheckIfPlayerIsDead(const Player& player) const;
    void DeclareVictoryWithDelay();
    void DeclareVictory();
    void LoseLevel();
    // A match that is already won stays won, and nothing is announced.
    void QuitLevel();

    // --- Queries (general_queries.cpp) ---

    Tract* TractWithPoint(V2Int point, int padding = 0) const;
    Tract* TractWithPointGridOnly(V2Int point) const;
    Tract& ClosestTractToPoint(V2Int point) const;
    bool IsAPlayersStartTract(const Tract& tract) const;
    int DistanceToClosestHumanPlayerStartTract(V2Int point) const;
    Player* PlayerWithNetId(int netId);
    void DiscoverAll();

    // The match's reorderings, each in place and with one draw from `rnd` an entry.
    void ListThingShuffledDeterministic(std::vector<Thing*>& list) { ShuffleDeterministic(list, rnd); }
    void ListThingTypeShuffledDeterministic(std::vector<const ThingType*>& list) { ShuffleDeterministic(list, rnd); }
    void ListTractShuffledDeterministic(std::vector<Tract*>& list) { ShuffleDeterministic(list, rnd); }
    void ListIntShuffledDeterministic(std::vector<int>& list) { ShuffleDeterministic(list, rnd); }

    ManageContent& content;
    Log& log;
    MatchListeners listener;
    Settings settings;
    Progress progress;
    DeveloperSwitches developer;
    bool limitNetworkGameAccess = true;  // the menus do not offer network play

    // Plugged in from above. A single-player match runs without any of them.
    LockstepLink* lockstep = nullptr;
    MatchLoader* loader = nullptr;
    MatchTape* tape = nullptr;

    GenerateMap& generateMap;
    ObjectFactory& factory;
    AStar& aStar;
    AI& ai;
    LocalLog& localLog;

    // What the menus, the lobby, a save or a replay choose before the start.
    bool isNetworkGame = false;
    int difficulty = 2200;       // per mille
    int activeAIStrength = 850;  // per mille
    int activeAIDifficultyIndex = 1;
    int mapSize = 4;  // tracts a side
    int activePlayersNr = kDefaultActivePlayersNr;
    const GameMode* gameMode = nullptr;
    const MonsterHuntType* selectedMonsterHuntType = nullptr;
    const Race* selectedRace = nullptr;
    VictoryCondition victoryCondition = VictoryCondition::KillBoss;
    std::array<int, kMaxPlayers> otherPlayerSelectedRaceIds{1, 1, 1, 1, 1, 1, 1, 1};  // by slot, in a network match
    std::array<bool, kResourceCount> startRewards{};  // by resource id: a watched video that the next start pays out
    std::optional<int> gameStepsPerLockstep;          // the run's first match settles it, unless the lobby does
    int checkSumDetailLevel = 1;
    std::uint32_t multiplayerSeed = 0;
    bool multiplayerSeedIsFixed = false;
    std::string playerName = "You";
    bool noMoreIntro = false;

    // Chance.
    std::uint32_t seed = 0;
    RandomMT rnd{0};
    RandomMT playerScriptRnd{0};
    Splitters splitters;

    // What the match consists of, each list in order of creation.
    OwningList<Player> players;  // by slot
    OwningList<Tract> tracts;    // by id
    OwningList<Connection> connections;
    OwningList<Arrow> arrows;
    OwningList<DeadThing> deadThings;
    Pool<Thing>& thingPool;
    std::vector<Thing*> allThings;
    std::array<std::array<Tract*, kGridSize>, kGridSize> tractsGrid{};  // [x][y]
    std::vector<V2Int> startPositions;                                  // by slot
    Player* locallyControlledPlayer = nullptr;
    Tract* bossTract = nullptr;
    int lastAssignedThingPermaId = -1;
    int timeBeforeTractUnDiscoversItself = kTimeBeforeTractUnDiscoversItself;

    // Work put off until later in the step.
    OrderBook orders;
    std::vector<CreateThingRequest> createThingRequests;
    std::vector<ThingHandle> upgradeThings;  // tried at every step until the thing is gone
    std::vector<ThingHandle> destroyThings;  // swept after the step's last update

    // Time.
    int dTime = kGameFrameTurnLength;  // the length of the current step
    int levelDuration = 0;
    int gameStepId = 0;
    int currentLockStepId = 0;
    int slowTimer = 0;  // since victory and loss were last tested
    std::optional<int> certainVictoryDelay;
    std::optional<int> loadingDelay;

    // Where the match stands.
    bool isPaused = true;
    bool isInMainMenu = true;
    bool isWatchingReplay = false;
    bool loadingIsInProgress = false;
    bool levelIsFinished = true;
    MatchResult levelFinishResult = MatchResult::Lost;
    int score = 10000;  // of the last finished match
    int checkSumMissMatches = 0;

private:
    void SetUpMatch();
    void ResetMatchState();
    void CreatePlayers();
    void GiveAIBonusResources();
    void RemovePlayers();
    void AssignRandomRacesToActiveAIPlayers();
    void AssignRaces();
    void PayStartRewards();

    void CountDownFrameTimers();
    void CustomUpdate();
    bool LockStepTurn();
    void RefreshWorld();
    void CarryOutUpgrades();
    void CarryOutCreations();
    void AdvanceMatchClock();
    void UpdateArrowsAndThings();
    void SweepTheGone();
    void DeleteOldCheckSums();
    void UpdatePlayerScrips();
    void PlayerScriptUpdate(Player& player);
    std::vector<Player*> ListPlayersShuffledPlayerScript(std::vector<Player*> list);
    void UpdateDtimeInNetworkGame() { dTime = kGameFrameTurnLength; }

    bool AddOrder(Order order, const Player& player, std::string_view kind);
    void EndMatch(MatchResult result);

    int accumulatedTime_ = 0;
    std::optional<int> discoverAllDelay_;
    std::string pathToLoad_;
    std::vector<Thing*> thingsToUpdate_;  // kept for its capacity
};

// With an owner, only that player's tracts count. The first of equally near tracts wins.
Tract* ClosestTractToPointFromTractList(V2Int point, std::span<Tract* const> tracts, const Player* owner = nullptr);

}  // namespace tl
