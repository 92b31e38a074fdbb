/*
 * Checks who owns a tract and what changes when the owner does. The fixture draws a small map, and
 * its tests place, remove or hand over things on tract 0, which makes the tract work out its owner
 * again, or they ask for a capture directly through RefreshOwnerAndTheAIValue. They then compare
 * the tract's state with the lists and counters that the players and the match keep about the same
 * things. Several tests also count random draws, so a change in how often the rules draw shows up
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/simulation/drawn_map.h"
#include "things/create_thing_request.h"

namespace tl {
namespace {

using Things = std::vector<Thing*>;

struct TractOwnership : testing::Test, DrawnMap {
    TractOwnership() : DrawnMap(2, {{0, 2}}) {}

    Thing& Place(int kindId, int slotId) { return Spawn(kindId, slotId, tract.currentPos); }
    // The tract keeps one set of lists for each player, indexed by slot, in which the same thing
    // can be ours to one player and hostile to another.
    const TractPlayerList& ViewOf(int slotId) const { return tract.tractPlayerLists[slotId]; }

    // Gifts for a new tract wait as requests in the match before they become things, so tests
    // count them here and not in tract.things.
    int Requested(int kindId, int slotId) {
        return static_cast<int>(
            std::ranges::count_if(general.createThingRequests, [&](const CreateThingRequest& request) {
                return request.thingType->id == kindId && request.player->id == slotId;
            }));
    }

    // Bound after the DrawnMap base has been constructed, which At needs.
    Tract& tract = At(0);
};

TEST_F(TractOwnership, TheTractPassesToTheFirstValuableThingOnceItsLastDefenderIsGone) {
    Thing& defender = Place(kind::Guard, slot::Kingdom);
    Place(kind::Tree, slot::Monsters);
    Thing& bandit = Place(kind::Guard, slot::Bandits);
    Thing& yours = Place(kind::Guard, slot::You);
    EXPECT_EQ(tract.owner->id, slot::Kingdom);

    // The tree was placed before the bandit, yet its player is passed over: it is not a thing that
    // can hold a tract.
    Remove(defender);
    EXPECT_EQ(tract.owner->id, slot::Bandits);
    Remove(bandit);
    // Only the tree is left now, and the last owner keeps the tract.
    Remove(yours);
    EXPECT_EQ(tract.owner->id, slot::You);
    EXPECT_TRUE(tract.hasBeenOwnedByPlayers[slot::Bandits]);
    EXPECT_FALSE(tract.hasBeenOwnedByPlayers[slot::Barbarians]);
}

TEST_F(TractOwnership, ACaptureLeavesEveryListTrueWithoutADraw) {
    Thing& defender = Place(kind::Worker, slot::You);
    Thing& farm = Place(kind::Farm, slot::You);
    Thing& wall = BuildWall(slot::You, tract, direction::Right);
    Thing& raider = Place(kind::Guard, slot::Bandits);
    // The wall is selected twice on purpose: the capture has to drop both entries and keep the
    // defender between them.
    You().netSelectedThings = {&wall, &defender, &wall};
    raider.targetThing = wall.handle;

    // The player passed in takes the tract although the defender still stands there. The farm and
    // the wall change sides with it, while the worker stays with its player and turns hostile.
    EXPECT_EQ(DrawsOf([&] { tract.RefreshOwnerAndTheAIValue(Slot(slot::Bandits)); }), 0);

    EXPECT_EQ(farm.player->id, slot::Bandits);
    // The target was an enemy wall, which now belongs to the raider's own player.
    EXPECT_FALSE(raider.targetThing);
    EXPECT_EQ(You().things, Things{&defender});
    EXPECT_EQ(You().netSelectedThings, Things{&defender});
    EXPECT_EQ(You().thingsOfType[kind::Farm], 0);
    EXPECT_EQ(Slot(slot::Bandits).things, (Things{&raider, &farm, &wall}));
    EXPECT_EQ(Slot(slot::Bandits).thingsOfType[kind::WoodWall], 1);
    for (const Player* player : general.players) {
        const TractPlayerList& view = ViewOf(player->id);
        // The order within a view is free, so each one is compared as a set with a list worked out
        // afresh from the tract.
        EXPECT_TRUE(std::ranges::is_permutation(view.ourThings, tract.PlayerThingsInTract(*player)));
        EXPECT_TRUE(std::ranges::is_permutation(view.fightableThings, tract.HostileToPlayerThings(*player)));
    }
    EXPECT_EQ(ViewOf(slot::Bandits).hostileThings, Things{&defender});
}

TEST_F(TractOwnership, FarmsAndWallsDoNotHoldATract) {
    Thing& wall = BuildWall(slot::Kingdom, tract, direction::Up);
    EXPECT_EQ(tract.owner->id, slot::Kingdom);
    Place(kind::Worker, slot::You);
    EXPECT_EQ(tract.owner, &You());
    EXPECT_EQ(wall.player, &You());
}

TEST_F(TractOwnership, EveryThirdEnemyStirsEachViewOfThem) {
    Place(kind::Guard, slot::You);
    Place(kind::Guard, slot::You);
    Thing& third = Place(kind::Guard, slot::You);
    // Each player but the guards' own counts as an enemy side.
    const int enemySides = static_cast<int>(general.players.size()) - 1;
    // Draws depend on the number of guards after the change: two left give none, while three give
    // three draws for each enemy side, whether reached by adding the third or by removing the
    // fourth.
    EXPECT_EQ(DrawsOf([&] { tract.RemoveThing(third); }), 0);
    EXPECT_EQ(DrawsOf([&] { tract.AddThing(third); }), 3 * enemySides);

    Thing& fourth = Place(kind::Guard, slot::You);
    EXPECT_EQ(DrawsOf([&] { tract.RemoveThing(fourth); }), 3 * enemySides);
}

TEST_F(TractOwnership, SpareLivesRaiseTheOwnersStrength) {
    Thing& guard = Place(kind::Guard, slot::You);
    // The multiplier follows the lives but stays between 1 and 5, so 0 lives still count once and
    // 6 count five times.
    for (const auto& [lives, times] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 5}}) {
        guard.extraLives = lives;
        tract.RefreshAIValue();
        EXPECT_EQ(tract.ownerCombinedAIValue, times * guard.thingType->aiValue) << lives;
    }
}

TEST_F(TractOwnership, EachFurtherAuraCountsForLessAndOnlyForItsPlayer) {
    Kind(kind::Guard).tractCoolDownFactor = 800;
    Kind(kind::Guard).tractRegenFactor = 2000;
    // Regeneration starts at 1000 and gains 1000, 500 and 400 with the three guards. The cooldown
    // falls from 800 by 128 to 672, then by 91 to 581.
    for (const auto& [coolDown, regen] : {std::pair{800, 2000}, {672, 2500}, {581, 2900}}) {
        Place(kind::Guard, slot::You);
        EXPECT_EQ(tract.realCoolDownReductions[slot::You], coolDown);
        EXPECT_EQ(tract.realRegenFactors[slot::You], regen);
    }
    EXPECT_EQ(tract.realRegenFactors[slot::Monsters], 1000);

    // A handover moves the aura too: one guard now works for the monsters, and removing another
    // leaves a single one, which brings the cooldown back to 800.
    tract.HandOver(*tract.things[0], Slot(slot::Monsters));
    EXPECT_EQ(tract.realRegenFactors[slot::Monsters], 2000);
    Remove(*tract.things[1]);
    EXPECT_EQ(tract.realCoolDownReductions[slot::You], 800);
}

TEST_F(TractOwnership, BuyingNeedsOwnershipRoomAndFittingGround) {
    const ThingType& barracks = Kind(kind::Barracks);
    Kind(kind::Barracks).maxCountToSpawnInTract = 2;
    EXPECT_EQ(tract.IsValidForBuyingForPlayer(You(), &barracks), BuyCheck::NotOwner);
    Place(kind::Barracks, slot::You);
    EXPECT_EQ(tract.IsValidForBuyingForPlayer(You(), &barracks), BuyCheck::Valid);
    // This is another kind, yet it brings the barracks to their limit of two.
    Place(kind::UltimateBarracks, slot::You);
    EXPECT_EQ(tract.IsValidForBuyingForPlayer(You(), &barracks), BuyCheck::TooMany);

    Kind(kind::Guard).groundWalkingType = Walking::Avoids;
    EXPECT_EQ(tract.IsValidForBuyingForPlayer(You(), &Kind(kind::Guard)), BuyCheck::WrongTerrain);
    tract.ChangeTerrain(content.terrainTypes[terrain::FishyLake]);
    EXPECT_EQ(tract.IsValidForBuyingForPlayer(You(), &Kind(kind::Guard)), BuyCheck::Valid);
}

TEST_F(TractOwnership, ALeaderBringsItsGiftsToANewTract) {
    Kind(kind::Archer).groundWalkingType = Walking::Avoids;
    // The storehouse is held back because it has not been built yet, and the archer because it
    // avoids this ground.
    content.races[race::King].newTractThings = {{&Kind(kind::Storehouse), 5, 5},
                                                {&Kind(kind::Guard), 2, 3},
                                                {&Kind(kind::Tree), 3, 3},
                                                {&Kind(kind::Archer), 1, 1},
                                                {&Kind(kind::StoneWall), 1, 1}};
    You().thingTypeHasBeenBuilt[kind::Storehouse] = false;
    const Thing& weaker = BuildWall(slot::Kingdom, tract, direction::Up);
    const Thing& stronger = BuildWall(slot::Kingdom, tract, direction::Left, kind::FineWall);

    Place(kind::Worker, slot::You);
    EXPECT_EQ(Requested(kind::Guard, slot::You), 2);
    EXPECT_EQ(Requested(kind::Tree, slot::Monsters), 3);
    // The 2 guards and 3 trees are all the requests; the stone walls are built at once instead.
    EXPECT_EQ(general.createThingRequests.size(), 5U);
    EXPECT_TRUE(weaker.hasBeenDestroyed);
    // Of the four sides, the upper one had its weaker wall replaced and the left one keeps its
    // finer wall, which leaves three stone walls.
    EXPECT_EQ(tract.ThingsOfTypeCount(Kind(kind::StoneWall)), 3);
    EXPECT_EQ(stronger.player, &You());

    You().thingTypeHasBeenBuilt[kind::Storehouse] = true;
    At(1).RefreshOwnerAndTheAIValue(You());
    // Once the kind has been built, a capture requests a single storehouse, although the gift says
    // 5.
    EXPECT_EQ(Requested(kind::Storehouse, slot::You), 1);

    // A capture during loading brings no gifts, so the count stays at 1.
    general.loadingIsInProgress = true;
    At(2).RefreshOwnerAndTheAIValue(You());
    EXPECT_EQ(Requested(kind::Storehouse, slot::You), 1);
}

TEST_F(TractOwnership, AWallThatItsOwnArrivalReplacesEntersNoList) {
    content.races[race::King].newTractThings = {{&Kind(kind::StoneWall), 1, 1}};
    // Placing the wooden wall captures the tract, and the gift of stone walls replaces it before
    // its own arrival is finished.
    const Thing& wall = BuildWall(slot::You, tract, direction::Up);
    EXPECT_TRUE(wall.hasBeenDestroyed);
    EXPECT_EQ(You().thingsOfType[kind::WoodWall], 0);
    for (const Things& list : {general.allThings, You().things, tract.things, ViewOf(slot::You).ourThings}) {
        // One stone wall for each side, with no trace of the wooden one.
        EXPECT_EQ(list.size(), 4U);
    }
}

TEST_F(TractOwnership, OnlyTheLocalPlayersCapturesAfterTheOpeningAreAnnounced) {
    struct Captures : MatchListener {
        void OnTractCaptured(const Tract& captured) override { ids.push_back(captured.id); }
        std::vector<int> ids;
    } captures;
    general.listener.Add(captures);

    // No time has passed in the level yet, so this capture belongs to the opening and stays
    // silent.
    At(0).RefreshOwnerAndTheAIValue(You());
    general.levelDuration = 1000;
    At(1).RefreshOwnerAndTheAIValue(Slot(slot::Bandits));
    At(2).RefreshOwnerAndTheAIValue(You());
    // The owner is already the same, so nothing is announced a second time.
    At(2).RefreshOwnerAndTheAIValue(You());
    EXPECT_EQ(captures.ids, std::vector{2});
}

}  // namespace
}  // namespace tl
