/*
 * Builds the match controller and starts its matches. SetUpMatch clears the last match, resets the
 * state, creates players with races and resources, and generates a map; StartGame repeats all of
 * that while the map's paths are invalid. Rewards are paid and the computer players started only
 * once a map is settled. Races are drawn from the seeded generator, so peers need the same draws
 * in the same order. Loading a file is merely scheduled here.
 */
#include "core/general.h"

#include <algorithm>
#include <utility>

#include "ai/ai.h"
#include "content/manage_content.h"
#include "core/level_lookup.h"
#include "core/local_log.h"
#include "platform/log.h"
#include "things/arrow.h"
#include "things/create_thing_request.h"
#include "things/dead_thing.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/a_star.h"
#include "world/connection.h"
#include "world/generate_map.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kMaxRejectedMaps = 8;
constexpr int kLoadingDelay = 500;
// Marks a slot that has not been given a place on the map yet.
constexpr V2Int kNoStartPosition{-9999, -9999};

// The developers' start with the whole map in view, as if half an hour had been played.
constexpr int kDiscoverAllDelay = 2000;
constexpr int kDiscoverAllLevelDuration = 1800000;
constexpr int kNeverUnDiscover = 99999999;

// Seeds lie on the grid of single precision.
std::uint32_t SeedFromDraw(int seedDraw) {
    // A float has 24 bits of precision, so larger draws are rounded: 16777217 becomes 16777216.
    return static_cast<std::uint32_t>(static_cast<float>(seedDraw));
}

// Gives the right answer only after CreatePlayers has marked the humans.
bool IsComputerFaction(const Player& player) {
    return player.canDiscover && !player.isHumanPlayer;
}

void HandToHuman(Player& player) {
    player.isVisible = true;
    player.isHumanPlayer = true;
}

}  // namespace

// Kept out of the header, which nearly every file of the game reads.
struct General::Parts {
    // Runs while General has barely begun its own construction. The parts may keep the reference,
    // but must not read the match through it yet.
    explicit Parts(General& general)
        : generateMap(general), factory(general), aStar(general), ai(general), localLog(general) {}

    Pool<Thing> thingPool;
    GenerateMap generateMap;
    ObjectFactory factory;
    AStar aStar;
    AI ai;
    LocalLog localLog;
};

// Members are built in the header's order, not in the order of this list. Settings receives
// content, listener and log, so those have to stay declared before it.
General::General(ManageContent& catalogues, SettingsStore& store, Log& problems)
    : parts_(std::make_unique<Parts>(*this)),
      content(catalogues),
      log(problems),
      settings(store, content, listener, log),
      progress(store, content, log),
      generateMap(parts_->generateMap),
      factory(parts_->factory),
      aStar(parts_->aStar),
      ai(parts_->ai),
      localLog(parts_->localLog),
      thingPool(parts_->thingPool) {}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
General::~General() = default;

void General::GetSettings(Resolution screen) {
    settings.Load(screen);
    progress.Load();
    selectedRace = &content.races[race::King];
    gameMode = &content.gameModes[mode::MonsterHunt];
    selectedMonsterHuntType = &content.monsterHuntTypes.front();
}

void General::ResetSetSeed(int seedDraw) {
    if (!isNetworkGame) multiplayerSeed = SeedFromDraw(seedDraw);
    SetSeed(multiplayerSeed);
}

void General::SetSeed(std::uint32_t newSeed) {
    seed = newSeed;
    rnd = RandomMT(seed);
    // Player scripts draw from a generator of their own, so their draws don't shift those of the
    // match.
    playerScriptRnd = RandomMT(seed);
}

void General::ResetSettingsWithIsNetworkGame(int seedDraw) {
    multiplayerSeedIsFixed = false;
    activePlayersNr = kDefaultActivePlayersNr;
    UpdateDtimeInNetworkGame();
    // Only stores the seed; the generators change when ResetSetSeed or SetSeed is called.
    multiplayerSeed = SeedFromDraw(seedDraw);
}

void General::RestartLevel(int seedDraw) {
    // Makes StartGame leave the match running instead of paused.
    noMoreIntro = true;
    ResetSetSeed(seedDraw);
    StartGame();
}

void General::StartGame() {
    // Each new attempt draws on from the same generator, so the peers reject the same maps.
    SetUpMatch();
    // The limit keeps a start from looping forever. After eight rejections the ninth map is kept
    // without another test.
    for (int failedGenerationAttempts = 0;
         failedGenerationAttempts < kMaxRejectedMaps && !generateMap.ValidatePathing(); ++failedGenerationAttempts) {
        log.Warning("Map generation failed due to invalid pathing");
        SetUpMatch();
    }

    // Must wait until the last setup is done. Each setup replaces the players, so a reward paid
    // earlier would vanish with a rejected map, its flag already cleared.
    PayStartRewards();
    ai.CleanLastGameAI();
    ai.StartAIs(false);
    isPaused = !noMoreIntro;
    if (developer.discoverAllAtGameStart) {
        // Set after the setup, which puts the duration back to 0 and clears the delay.
        levelDuration = kDiscoverAllLevelDuration;
        timeBeforeTractUnDiscoversItself = kNeverUnDiscover;
        discoverAllDelay_ = kDiscoverAllDelay;
    }
    listener.OnMatchStarted(progress.RecordMatchStart());
}

void General::SetUpMatch() {
    listener.OnMatchStarting();
    CleanLastGameStuff();
    ResetMatchState();
    // The next steps depend on their order. Bonuses need the players, and the random races must be
    // drawn before AssignRaces, which overrides some of them and then adds the start bonus of the
    // race that remains.
    CreatePlayers();
    GiveAIBonusResources();
    AssignRandomRacesToActiveAIPlayers();
    AssignRaces();
    generateMap.GenerationProcess();
}

void General::CleanLastGameStuff() {
    listener.OnMatchClearing();
    // Things point to their players, so they are removed before the players are.
    factory.RemoveAllMatchObjects();
    tractsGrid = {};
    bossTract = nullptr;
    locallyControlledPlayer = nullptr;
    RemovePlayers();
    orders = {};
    createThingRequests.clear();
    destroyThings.clear();
    upgradeThings.clear();
    discoverAllDelay_.reset();
    gameStepId = 0;
}

void General::ResetMatchState() {
    levelDuration = 0;
    currentLockStepId = 0;
    accumulatedTime_ = 0;
    isWatchingReplay = false;
    lastAssignedThingPermaId = 1;
    checkSumMissMatches = 0;
    levelIsFinished = false;
    levelFinishResult = MatchResult::Lost;
    certainVictoryDelay.reset();
    if (!gameStepsPerLockstep) gameStepsPerLockstep = isNetworkGame ? kNetworkStepsPerLockstep : 1;
    // With a single active player the condition chosen before the start stands.
    if (activePlayersNr > 1) victoryCondition = VictoryCondition::Conquest;

    // Peers must start alike, whatever each has played before.
    splitters = {};
    if (isNetworkGame) {
        slowTimer = 0;
        UpdateDtimeInNetworkGame();
    }
}

void General::RemovePlayers() {
    players.Clear();
    startPositions.clear();
}

void General::CreatePlayers() {
    // Ids are handed out in order from 0, so a player's id is also its slot and its index in the
    // list.
    for (int id = 0; id < PlayersNr(); ++id) players.Add(*this, id);
    startPositions.assign(players.size(), kNoStartPosition);

    int localSlot = kFirstPlayerIdThatsHumanOrAI;
    if (isNetworkGame) {
        // Both people are marked on both machines, whichever of them is local, so no peer takes
        // the other for a computer faction.
        HandToHuman(*players[slot::You]);
        if (activePlayersNr > 1) HandToHuman(*players[slot::Invaders]);
        // Net ids count from 1: id 1 keeps the first slot and id 2 takes the next. A network match
        // needs the lockstep link in place by now.
        localSlot += lockstep->LocalNetId() - 1;
    }
    locallyControlledPlayer = players[localSlot];
    GainControlOfLocallyControlledPlayer();
}

void General::GainControlOfLocallyControlledPlayer() {
    HandToHuman(*locallyControlledPlayer);
}

void General::GiveAIBonusResources() {
    const std::optional<int> level = AiDifficultyLevelIdFromMultiplier(content, activeAIStrength);
    // If the strength belongs to no listed level, the computer factions get no bonus.
    if (!level) return;
    for (Player* player : players) {
        if (!IsComputerFaction(*player)) continue;
        for (int& amount : player->resources) amount += content.aiDifficultyLevels[*level].bonusResources;
    }
}

// The draws are made even where the lobby's choice replaces them.
void General::AssignRandomRacesToActiveAIPlayers() {
    const std::vector<const Race*>& recommended = content.racesRecommendedForAI;
    for (Player* player : players) {
        if (IsComputerFaction(*player)) player->race = recommended[rnd.Range(0, static_cast<int>(recommended.size()))];
    }
}

void General::AssignRaces() {
    for (Player* player : players) {
        if (player == locallyControlledPlayer) player->race = selectedRace;
        // Replaces the menu's choice from the line above for the local player too, since the other
        // peer knows only the lobby's table.
        if (isNetworkGame) player->race = &content.races[otherPlayerSelectedRaceIds[player->id]];

        for (int r = 0; r < kResourceCount; ++r) {
            // A race's bonus may be negative, and the stock stops at zero: 300 with a bonus of
            // -500 gives 0, not -200.
            player->resources[r] = std::max(player->resources[r] + player->race->startResourceBonuses[r], 0);
        }
    }
}

void General::PayStartRewards() {
    // The other peer would never hear of them, so they wait for the next single-player match.
    if (isNetworkGame) return;
    for (int r = 0; r < kResourceCount; ++r) {
        // The flag is cleared as it is read, so each reward is paid once.
        if (std::exchange(startRewards[r], false)) locallyControlledPlayer->resources[r] += kStartRewardAmount;
    }
}

void General::StartLoading(std::string_view path) {
    // Without a loader nothing can be loaded, and this counts as a missing file: a warning, and
    // the state stays as it was.
    if (!loader || !loader->Exists(path)) {
        log.Warning("Trying to load non existing file");
        return;
    }
    log.Info("Start loading");
    loadingDelay = kLoadingDelay;
    // Copied into a string, because the caller's text may be gone when the delay has run out.
    pathToLoad_ = path;
    listener.OnLoadPending(kLoadingDelay);
}

}  // namespace tl
