/*
 * Drives the vault screen inside a whole test game and checks which pieces of treasure end up in
 * the room. Scores and victories, or a stored heap, are set first; then the screen is entered and
 * time is run so that pieces can drop. A visit ends with a click on Continue, after which the heap
 * can be read back from the store. The help is marked as read beforehand, since unread help keeps
 * the doors shut.
 */
#include <gmock/gmock.h>

#include "menus/menu_screens.h"
#include "menus/vault/vault_room.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

using testing::ElementsAre;

struct Vault : testing::Test, TestGame {
    Vault() { general.progress.treasuryHelpModalHasBeenShown = true; }

    void Enter() { layers.menus.screens->vault.ShowTreasureMenu(VaultEntrance::StartMenu); }
    void Visit(double seconds) {
        Enter();
        Seconds(seconds);
        Click("Continue");
    }
    std::vector<std::string_view> Pieces() {
        std::vector<std::string_view> names;
        for (const TreasurePiece& piece : treasury.treasurePieces) names.push_back(piece.treasureType->technicalName);
        return names;
    }

    Treasury& treasury = layers.menus.screens->vault.treasury;
};

TEST_F(Vault, EveryKindOfTreasureHasPictures) {
    for (const TreasureType& type : treasury.treasureTypes) EXPECT_TRUE(type.sprites.front()) << type.technicalName;
}

TEST_F(Vault, TheDoorsWaitForTheHelpToBeRead) {
    general.progress.treasuryHelpModalHasBeenShown = false;
    general.progress.totalScoreEver = 100;
    Enter();
    Seconds(2);
    EXPECT_EQ(treasury.doorOpening, 0);
    Tap(Key::Return);
    Frames(20);
    EXPECT_TRUE(treasury.treasurePieces.empty());
    Seconds(1);
    EXPECT_FALSE(treasury.treasurePieces.empty());
}

TEST_F(Vault, TreasureFillsItsCapAndComesToRestInTheRoom) {
    general.progress.totalScoreEver = 250'000;
    Visit(15);
    int value = 0;
    for (const TreasurePiece& piece : treasury.treasurePieces) {
        value += piece.treasureType->value;
        const Vec2 place = piece.rigidBody.Position();
        EXPECT_LT(std::abs(place.x - vault_room::kMiddle), vault_room::kHalfWidth);
        EXPECT_TRUE(place.y > vault_room::kFloor && place.y < vault_room::kSize.y) << place.y;
    }
    // A score of 250'000 allows treasure worth up to 51'000, and the filling has to come within
    // 100 of that.
    EXPECT_GT(value, 50'900);
    EXPECT_LE(value, 51'000);
    EXPECT_THAT(Pieces(), testing::Not(testing::Contains("copper_chunk")));
    EXPECT_TRUE(treasury.IsAtRest());
    EXPECT_NEAR(treasury.haloScale, 3, 0.01);
}

TEST_F(Vault, EveryVictoryGivesOneCrownOnce) {
    content.difficultyLevels[difficulty_level::Normal].victories = 2;
    Visit(2);
    EXPECT_THAT(Pieces(), ElementsAre("crown_2", "crown_2"));
    EXPECT_EQ(treasury.haloScale, Treasury::kNoHalo);

    content.aiDifficultyLevels[ai_level::Agressive].victories = 1;
    // The new victory gives its crown on the first of these visits; the second shows that it is
    // not given again.
    Visit(2);
    Visit(2);
    EXPECT_THAT(Pieces(), ElementsAre("crown_2", "crown_2", "crown_3"));
}

TEST_F(Vault, WhatWasLeftInTheAirFallsOnTheNextVisit) {
    // An entry reads x;y;kind and ends with a bar. The first piece already lies at rest at height
    // 130, the second hangs at 800 and has to fall.
    game.store.SetString("treasury_content", "900;130;1|900;800;2|");
    Visit(4);
    ASSERT_EQ(treasury.treasurePieces.size(), 2U);
    EXPECT_EQ(treasury.treasurePieces[0].rigidBody.Position(), (Vec2{900, 130}));
    EXPECT_LT(treasury.treasurePieces[1].rigidBody.Position().y, 200);
}

TEST_F(Vault, AHeapStaysInPlaceWhenTheHoardOutgrowsTheRoom) {
    general.progress.totalScoreEver = 10'000;
    Visit(8);
    const std::string heap = game.store.GetString("treasury_content");

    general.progress.totalScoreEver = 50'000'000;
    // No new pieces fall now, so a difference in the stored text would mean that the old heap had
    // moved.
    treasury.spawnSpeed = 0;
    Visit(2);
    EXPECT_GT(treasury.reach, 2);
    EXPECT_EQ(game.store.GetString("treasury_content"), heap);
}

TEST_F(Vault, StoredPiecesThatMakeNoSenseAreSkipped) {
    // Two entries survive, the first and the last. The others have too few or too many numbers, a
    // third number of 23 or -1, a place out of bounds, or text that is no number, such as one with
    // a decimal comma.
    game.store.SetString("treasury_content",
                         "512.25;300.5;1|junk||1;2|500;300;23|500;300;-1|nan;300;1|500;1e30;1|500;-9;1|512,25;300;1|"
                         "500;300;1;4|498;301;17|");
    // A negative count of crowns already given must not turn into crowns owed: two seconds later
    // there are still just the two stored pieces.
    game.store.SetInt("spawned_victory_counts_0", -1000);
    Enter();
    treasury.SaveTreasury();
    EXPECT_EQ(game.store.GetString("treasury_content"), "512.25;300.5;1|498;301;17|");
    Seconds(2);
    EXPECT_EQ(treasury.treasurePieces.size(), 2U);
}

TEST_F(Vault, TheDebugPanelConjuresTreasureWithoutStoringVictories) {
    Enter();
    Frames();
    EXPECT_FALSE(IsShown("ToggleTreasuryDebug"));
    general.developer.debugMode = true;
    Frames();
    Click("ToggleTreasuryDebug");
    Click("AddNonAIVictoriesNonSaving");
    Click("AddAIVictoriesNonSaving");
    Seconds(2);
    EXPECT_EQ(treasury.treasurePieces.size(), 55U);
    // A second game on the same data folder reads what was stored, so it would see victories that
    // had been saved.
    EXPECT_EQ(TestGame({.dataFolder = &platform.dataFolder}).content.difficultyLevels[0].victories, 0);

    Click("ClearVictoriesNonSaving");
    Click("ResetTreasury");
    Seconds(1);
    EXPECT_TRUE(treasury.treasurePieces.empty());
    Click("CapSlider");
    Seconds(1);
    EXPECT_GT(treasury.spawnedTreasureValue, 0);
}

}  // namespace
}  // namespace tl
