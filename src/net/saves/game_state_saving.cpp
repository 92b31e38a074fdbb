/*
 * Takes a snapshot of a running match as plain records in which pointers and handles have become
 * numbers. CopyOut first numbers the things by their place in allThings; MatchRecorder then walks
 * the lists of the match and writes a record for each entry, using those numbers for references
 * between things. Tracts, players and catalogue entries are referred to by their own ids. The
 * match itself is just read, and allThings must not change while the snapshot is taken, or the
 * numbers would no longer fit.
 */
#include <algorithm>
#include <unordered_map>

#include "ai/ai.h"
#include "net/saves/field_pairs.h"
#include "net/saves/game_state.h"
#include "net/saves/match_terms.h"
#include "platform/log.h"
#include "things/arrow.h"
#include "things/create_thing_request.h"
#include "things/thing.h"
#include "world/connection.h"
#include "world/tract.h"

namespace tl {
namespace {

// For entries that carry a lasting id of their own. Things are numbered by CopyOut instead.
int IdOf(const auto* entry) {
    return entry ? entry->id : kNoId;
}

// Saves the side alone; together with the tract's id it is enough for loading to find the wall
// point again.
int SideOf(const WallPoint* wallPoint) {
    return wallPoint ? wallPoint->tractAreaToSplit : kNoId;
}

// Copies a field of the match into a member of a record.
class CopyOut {
public:
    explicit CopyOut(const General& general) {
        // Numbers the things once up front, so that each reference costs a lookup instead of a
        // search through the list.
        for (int i = 0; i < std::ssize(general.allThings); ++i) indexes_.emplace(general.allThings[i], i);
    }

    // An empty handle and a thing that is no longer in allThings both give kNoId.
    int IndexOf(const ThingHandle& thing) const {
        const auto found = indexes_.find(thing.Get());
        return found == indexes_.end() ? kNoId : found->second;
    }

    // Takes flags as well, which become 0 or 1.
    void operator()(int& saved, int live) const { saved = live; }
    // A countdown that isn't running becomes the reserved number that loading turns back into an
    // empty optional.
    void operator()(int& saved, const std::optional<int>& countdown) const {
        saved = countdown.value_or(kCountdownOff);
    }
    void operator()(int& saved, const ThingHandle& thing) const { saved = IndexOf(thing); }
    void operator()(int& saved, const auto* entry) const { saved = IdOf(entry); }
    void operator()(std::string& saved, const std::string& live) const { saved = live; }
    // Replaces the whole list, whatever container the live side uses, so its length is that of the
    // live list at the time of saving.
    void operator()(std::vector<int>& saved, const auto& live) const { saved.assign(live.begin(), live.end()); }

private:
    // Keyed by address, so it holds for the one snapshot it was made for.
    std::unordered_map<const Thing*, int> indexes_;
};

class MatchRecorder {
public:
    explicit MatchRecorder(const General& general) : general_(general), copy_(general) {}

    // There must be a locally controlled player, while the boss tract may be null and is then
    // saved as kNoId.
    GameState Record(const PlayerView& view) const {
        GameState state{.bossTractId = IdOf(general_.bossTract),
                        .localControlledPlayerId = general_.locallyControlledPlayer->id};
        NoteTerms(state, general_);
        PairMatch(state, general_, copy_);
        // Each position is split over two lists, and x and y share an index.
        for (const V2Int start : general_.startPositions) {
            state.startPositionsX.push_back(start.x);
            state.startPositionsY.push_back(start.y);
        }
        RecordView(state, view);
        RefreshAllDatas(state);
        return state;
    }

private:
    void RefreshAllDatas(GameState& state) const {
        RecordAll(state.thingDatas, general_.allThings);
        RecordAll(state.tractDatas, general_.tracts);
        RecordAll(state.arrowDatas, general_.arrows);
        RecordAll(state.connectionDatas, general_.connections);
        RecordAll(state.playerDatas, general_.players);

        // Collected as pointers because RecordAll expects its entries in that form. Requests with
        // another origin are left out.
        std::vector<const CreateThingRequest*> levelUps;
        for (const CreateThingRequest& request : general_.createThingRequests) {
            if (request.cameFromLevelUp) levelUps.push_back(&request);
        }
        RecordAll(state.levelUpDatas, levelUps);
    }

    void RecordView(GameState& state, const PlayerView& view) const {
        state.cameraDistance = view.cameraDistance;
        state.cameraX = view.cameraPosition.x;
        state.cameraY = view.cameraPosition.y;
        for (int k = 0; k < kControlGroupCount; ++k) {
            for (const ThingHandle& thing : view.controlGroups[k]) {
                // Things that are gone are dropped from the group instead of being saved as kNoId.
                if (const int index = copy_.IndexOf(thing); index != kNoId) state.controlGroupIds[k].push_back(index);
            }
        }
    }

    // The types of record and entry pick the Refresh overload that fills the record in.
    template <typename Data>
    void RecordAll(std::vector<Data>& datas, const auto& entries) const {
        datas.reserve(entries.size());
        for (const auto* entry : entries) {
            // The size before the insertion becomes the id, which gives 0, 1, 2 and so on. Loading
            // uses it as an index, so the ids that tracts and players carry must equal their
            // places in their lists, or references to them would point elsewhere.
            datas.push_back({.id = static_cast<int>(datas.size())});
            Refresh(datas.back(), *entry);
        }
    }

    void Refresh(ThingData& data, const Thing& thing) const {
        // Just reports the problem: the thing is still saved, with kNoId as its side.
        if (thing.thingType->isWall && !thing.wallPoint)
            general_.log.Error("Thing refresh: is wall but wallpoint null");
        PairThing(data, thing, copy_);
        PairTraits(data, thing.traits, copy_);
        data.x = thing.currentPos.x;
        data.y = thing.currentPos.y;
        data.thingTypeId = thing.thingType->id;
        data.tractId = thing.tract->id;
        data.playerId = thing.player->id;
        data.wallPointTractAreaToSplit = SideOf(thing.wallPoint);
        data.isBoss = thing.isBoss;
        data.extraLives = thing.extraLives;
        data.transportingThingId = copy_.IndexOf(thing.transportingThing);
        // The flag is what tells an unset position from a real one at zero, as both save the same
        // coordinates.
        data.certainPosIsSet = thing.certainPos.has_value();
        data.certainPosX = thing.certainPos.value_or(V2Int::Zero()).x;
        data.certainPosY = thing.certainPos.value_or(V2Int::Zero()).y;
        for (const Waypoint& waypoint : thing.movementList) {
            data.movementListX.push_back(waypoint.pos.x);
            data.movementListY.push_back(waypoint.pos.y);
        }
        for (const ThingHandle& spawn : thing.noTargetSpawnedThings) {
            // Empty handles are skipped. A handle whose thing isn't in allThings is saved as
            // kNoId, which loading answers with a warning.
            if (spawn) data.noTargetSpawnedThingsIds.push_back(copy_.IndexOf(spawn));
        }
    }

    // Uses the same record as a standing thing but fills in just the members that a request has.
    // The id counts the level-ups and is no index into allThings.
    void Refresh(ThingData& data, const CreateThingRequest& levelUp) const {
        PairLevelUp(data, levelUp, copy_);
        data.wallPointTractAreaToSplit = SideOf(levelUp.wallPoint);
    }

    void Refresh(TractData& data, const Tract& tract) const {
        PairTract(data, tract, copy_);
        data.x = tract.currentPos.x;
        data.y = tract.currentPos.y;
        data.isVisible = tract.isVisible;
        data.reUnDiscoverTimer = tract.reUnDiscoverTimer;
        data.terrainTypeId = tract.terrainType->id;
        data.difficulty = tract.difficulty;
        data.richness = tract.richness;
        data.connectedTractDirections = tract.connectedTractDirections;
        for (const Tract* neighbour : tract.connectedTracts) data.connectedTractsIds.push_back(neighbour->id);
        for (const Connection* corridor : tract.connections) {
            // The place in the list of connections is also the id that RecordAll gives the
            // corridor's record, so the two agree.
            const auto index = std::ranges::find(general_.connections, corridor) - general_.connections.begin();
            data.connectionsIds.push_back(static_cast<int>(index));
        }
    }

    void Refresh(ArrowData& data, const Arrow& arrow) const {
        // Assigns the whole record at once, so the id given by RecordAll has to be carried over or
        // it would be lost.
        data = {.id = data.id,
                .x = arrow.currentPos.x,
                .y = arrow.currentPos.y,
                .thingTypeId = arrow.thingType->id,
                .vspeed = arrow.vspeed,
                .hspeed = arrow.hspeed,
                .targetPosX = arrow.targetPos.x,
                .targetPosY = arrow.targetPos.y,
                .targetThingId = copy_.IndexOf(arrow.targetThing),
                .tractId = IdOf(arrow.tract),
                .playerId = IdOf(arrow.player),
                .shootingThingId = copy_.IndexOf(arrow.shootingThing)};
    }

    static void Refresh(ConnectionData& data, const Connection& corridor) {
        data.x = corridor.currentPos.x;
        data.y = corridor.currentPos.y;
        // A corridor must have both tracts. Loading needs the two ids to create it anew.
        data.tract1Id = corridor.tract1->id;
        data.tract2Id = corridor.tract2->id;
    }

    void Refresh(PlayerData& data, const Player& player) const {
        PairPlayer(data, player, copy_);
        data.startTractId = IdOf(player.startTract);
        // These two lists are copied here and not in PairPlayer, because loading can't simply copy
        // them back at the point where it calls that: techs are gained one by one, and the built
        // kinds wait until the things stand.
        copy_(data.techTypeIsResearched, player.techTypeIsResearched);
        copy_(data.thingTypeHasBeenBuilt, player.thingTypeHasBeenBuilt);
    }

    const General& general_;
    CopyOut copy_;
};

}  // namespace

// Makes a new recorder for each call, so the numbering matches the things that exist now.
GameState TransferDataToGameState(const General& general, const PlayerView& view) {
    return MatchRecorder(general).Record(view);
}

}  // namespace tl
