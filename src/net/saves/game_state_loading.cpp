/*
 * Rebuilds a running match from a saved state. CopyIn turns saved numbers back into values,
 * pointers and handles, while MatchRebuilder makes the objects in a fixed order: players, tracts,
 * corridors, things, then the links between things, waiting level-ups, unlocked kinds and
 * visibility. Saved ids index straight into the lists of the match and the catalogue, so the state
 * must have passed FindFault and the objects must come back in their saved order. The camera and
 * control groups are handed back to the caller instead of being applied here.
 */
#include <algorithm>

#include "ai/ai.h"
#include "net/saves/field_pairs.h"
#include "net/saves/game_state.h"
#include "net/saves/match_terms.h"
#include "platform/log.h"
#include "things/create_thing_request.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/a_star.h"
#include "world/generate_map.h"
#include "world/tract.h"

namespace tl {
namespace {

// For the kinds that the catalogue has gained since the file was written.
constexpr int kNewKindsSpawnCooldown = 1000;

// Copies a member of a record into a field of the match. A reference to nothing leaves the field as it was made.
class CopyIn {
public:
    explicit CopyIn(const General& general) : general_(general), content_(general.content) {}

    void operator()(int saved, int& live) const { live = saved; }
    void operator()(int saved, bool& live) const { live = saved > 0; }
    void operator()(const std::string& saved, std::string& live) const { live = saved; }

    // One reserved number stands for a countdown that isn't running, because the record holds
    // plain integers.
    void operator()(int saved, std::optional<int>& countdown) const {
        countdown = saved == kCountdownOff ? std::nullopt : std::optional(saved);
    }

    // A list by kind may be shorter than today's catalogue.
    void operator()(const std::vector<int>& saved, auto& live) const {
        // Grows the list where needed but doesn't shrink it. With 12 live entries and 10 saved
        // ones, the first 10 are overwritten and the last 2 keep what they had. A container that
        // can't be resized must already be long enough.
        if constexpr (requires { live.resize(0); }) live.resize(std::max(live.size(), saved.size()));
        std::copy(saved.begin(), saved.end(), live.begin());
    }

    // The index is a place in allThings, so this works once the things have been created.
    void operator()(int index, ThingHandle& thing) const {
        if (index != kNoId) thing = general_.allThings[index]->handle;
    }

    // Takes pointers to tracts, players and catalogue entries; the pointer's type picks the Find
    // overload and with it the list to look in.
    template <typename Entry>
    void operator()(int id, Entry*& entry) const {
        if (id != kNoId) Find(id, entry);
    }

private:
    void Find(int id, Tract*& tract) const { tract = general_.tracts[id]; }
    void Find(int id, Player*& player) const { player = general_.players[id]; }
    void Find(int id, const Race*& race) const { race = &content_.races[id]; }
    void Find(int id, const ThingType*& type) const { type = &content_.thingTypes[id]; }
    void Find(int id, const ResourceType*& type) const { type = &content_.resourceTypes[id]; }

    const General& general_;
    const ManageContent& content_;
};

// Puts a match together through the factories. Each stage needs what those before it have made.
class MatchRebuilder {
public:
    // Keeps references to both arguments, so the state must outlive the rebuilder.
    MatchRebuilder(General& general, const GameState& state) : general_(general), state_(state), copy_(general) {}

    void Rebuild() {
        RestoreMatch();
        CreatePlayers();
        CreateMap();
        // All things are created before any is restored, because a thing may refer to one that
        // comes later in the list.
        for (const ThingData& data : state_.thingDatas) CreateThing(data);
        // Relies on the factory having added the things in the order of their records, so that
        // data.id is again the index in allThings.
        for (const ThingData& data : state_.thingDatas) RestoreThing(data, *general_.allThings[data.id]);
        for (const ThingData& data : state_.levelUpDatas) RequestLevelUp(data);
        for (const PlayerData& data : state_.playerDatas) RestoreUnlockedKinds(data, *general_.players[data.id]);
        for (const TractData& data : state_.tractDatas) OpenTract(data, *general_.tracts[data.id]);
        general_.RefreshPlayerTracts();
    }

    // Must follow Rebuild, as it needs the handles of the new things. Indexes of control groups
    // are checked here, and those out of range are dropped.
    PlayerView View() const {
        PlayerView view{.cameraPosition = {state_.cameraX, state_.cameraY}, .cameraDistance = state_.cameraDistance};
        for (int k = 0; k < kControlGroupCount; ++k) {
            for (const int index : state_.controlGroupIds[k]) {
                const bool exists = index >= 0 && index < std::ssize(general_.allThings);
                if (exists) view.controlGroups[k].push_back(general_.allThings[index]->handle);
            }
        }
        return view;
    }

private:
    void RestoreMatch() {
        AdoptTerms(general_, state_);
        PairMatch(state_, general_, copy_);
        // The saved lists need an entry for each player, with x and y at the same index.
        for (int i = 0; i < general_.PlayersNr(); ++i) {
            general_.startPositions.push_back({state_.startPositionsX[i], state_.startPositionsY[i]});
        }
        // Whatever became of the match before it, this one is the player's to finish.
        general_.levelIsFinished = false;
        general_.levelFinishResult = MatchResult::Lost;
        general_.isWatchingReplay = false;
    }

    void CreatePlayers() {
        for (const PlayerData& data : state_.playerDatas) {
            Player& player = general_.players.Add(general_, data.id);
            PairPlayer(data, player, copy_);
            for (int tech = 0; tech < std::ssize(data.techTypeIsResearched); ++tech) {
                // Goes through GainTech instead of copying the flags, so the player gains each
                // tech anew.
                if (data.techTypeIsResearched[tech] > 0) player.GainTech(tech);
            }
        }
        general_.locallyControlledPlayer = general_.players[state_.localControlledPlayerId];
        // Replaces the race that PairPlayer has just restored for this player by the selected one.
        general_.locallyControlledPlayer->race = general_.selectedRace;
        general_.GainControlOfLocallyControlledPlayer();
    }

    void CreateMap() {
        GenerateMap& map = general_.generateMap;
        for (const TractData& data : state_.tractDatas) {
            Tract& tract = map.CreateTract(data.id, {data.x, data.y}, general_.content.terrainTypes[data.terrainTypeId],
                                           data.difficulty, data.richness);
            // Must come before PairTract, which overwrites as many entries as the file has. With
            // 12 kinds today and 10 in the file, the last 2 keep 1000.
            std::ranges::fill(tract.thingsToSpawnCooldowns, kNewKindsSpawnCooldown);
            PairTract(data, tract, copy_);
            tract.CalculateTotalHarvestEffort();
        }
        // The players were made before the tracts, so their start tracts can be set no earlier
        // than this.
        for (const PlayerData& data : state_.playerDatas)
            copy_(data.startTractId, general_.players[data.id]->startTract);
        copy_(state_.bossTractId, general_.bossTract);

        // A corridor needs both of its tracts, hence the separate loop. The connections are
        // configured once the last corridor stands.
        for (const ConnectionData& data : state_.connectionDatas) {
            map.CreateConnection(*general_.tracts[data.tract1Id], *general_.tracts[data.tract2Id]);
        }
        map.ConfigureConnectionsForAllTracts();
        general_.aStar.Reset();
    }

    // Gives null for a thing that has no wall point. Otherwise the saved side is the index into
    // the tract's wall points.
    WallPoint* WallPointOf(const ThingData& data) const {
        const int side = data.wallPointTractAreaToSplit;
        return side == kNoId ? nullptr : &general_.tracts[data.tractId]->wallPoints[side];
    }

    void CreateThing(const ThingData& data) {
        // The position is the saved one, so the search for a free place is switched off.
        general_.factory.CreateThing({data.x, data.y}, general_.content.thingTypes[data.thingTypeId],
                                     *general_.tracts[data.tractId], *general_.players[data.playerId],
                                     {.wallPoint = WallPointOf(data), .ignoreFreePlaceFinding = true});
    }

    void RestoreThing(const ThingData& data, Thing& thing) {
        // These move health and experience along with their maxima, so the saved values come after them.
        PairTraits(data, thing.traits, copy_);
        thing.ApplyTraitEffects();
        if (data.isBoss > 0) thing.MakeBoss();
        PairThing(data, thing, copy_);

        // Extra lives are changed by the difference to what the new thing has. With 3 saved and 1
        // present, this asks for 2 more; the next line computes its difference afterwards and gets
        // 0 once they have been added.
        thing.GetExtraLives(data.extraLives - thing.extraLives, thing.currentPos);
        thing.LooseExtraLives(thing.extraLives - data.extraLives);
        if (data.transportingThingId != kNoId)
            thing.SetTransportingThing(*general_.allThings[data.transportingThingId]);
        // A separate flag tells whether the position counts, since an unset one is saved as zero,
        // which is also a valid position.
        if (data.certainPosIsSet > 0) thing.certainPos = V2Int{data.certainPosX, data.certainPosY};
        // The two lists run in parallel and must be of equal length.
        for (std::size_t k = 0; k < data.movementListX.size(); ++k) {
            thing.movementList.push_back({.pos = {data.movementListX[k], data.movementListY[k]}});
        }
        for (const int index : data.noTargetSpawnedThingsIds) RestoreSpawn(thing, index);
    }

    void RestoreSpawn(Thing& spawner, int index) {
        if (index == kNoId) {
            general_.log.Warning(
                "noTargetSpawnedThingsIds [k] < 0, meaning we saved a reference to a thing that existed before saving "
                "but doesn't exist after loading");
            return;
        }
        spawner.noTargetSpawnedThings.push_back(general_.allThings[index]->handle);
    }

    // Queues the request again instead of making the thing, so the level-up goes on as if there
    // had been no save. The mark cameFromLevelUp also lets a new save pick the request up again.
    void RequestLevelUp(const ThingData& data) {
        CreateThingRequest request{.wallPoint = WallPointOf(data),
                                   .ignoreFreePlaceFinding = true,
                                   .traits = Traits{},
                                   .cameFromLevelUp = true};
        PairLevelUp(data, request, copy_);
        general_.CreateCreateThingRequest(request);
    }

    // What stands says little of what was built: some of it was captured, and more has been lost.
    void RestoreUnlockedKinds(const PlayerData& data, Player& player) {
        // With no saved list, the built and locked kinds stay as the rebuilding has left them.
        if (data.thingTypeHasBeenBuilt.empty()) return;
        copy_(data.thingTypeHasBeenBuilt, player.thingTypeHasBeenBuilt);
        // Goes back to the locks of a newly made player, dropping whatever the creation of things
        // has changed, before the kinds are unlocked from the restored list.
        player.thingTypeIsLocked = Player(general_, data.id).thingTypeIsLocked;
        general_.UnLockThingsFromNewThing(player);
    }

    // Last of all, so that its things came back unseen and unheard.
    static void OpenTract(const TractData& data, Tract& tract) {
        tract.RefreshAIValue();
        if (data.isVisible > 0) tract.Discover(true);
        // Set after Discover, so that the saved timer is the one that stands.
        tract.reUnDiscoverTimer = data.reUnDiscoverTimer;
    }

    General& general_;
    const GameState& state_;
    CopyIn copy_;
};

}  // namespace

void DestroyEverythingSavable(General& general) {
    if (general.allThings.empty()) general.log.Info("Destroying things. Things count: 0");
    general.CleanLastGameStuff();
}

// The AI is cleaned before the rebuild, because RestoreMatch writes the saved AI timers into it.
// The AIs start once the match is whole, while loadingIsInProgress is still set. The view comes
// last, as its control groups hold handles to the new things.
PlayerView ReCreateEverythingFromLoad(General& general, const GameState& state) {
    general.loadingIsInProgress = true;
    DestroyEverythingSavable(general);
    general.ai.CleanLastGameAI();
    MatchRebuilder rebuilder(general, state);
    rebuilder.Rebuild();
    general.ai.StartAIs(true);
    general.loadingIsInProgress = false;
    return rebuilder.View();
}

}  // namespace tl
