#include <gtest/gtest.h>

#include "content/advert_keys.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

struct MenuOffers : testing::Test, TestGame {
    // The video is up within half a second and gone four seconds later. A failed ASSERT leaves
    // only this function, so the test that called it goes on.
    void Watch(std::string_view button) {
        Click(button);
        Seconds(0.5);
        ASSERT_TRUE(IsShown("StandInVideo"));
        Tap(Key::Escape);  // reaches nothing behind the video
        Seconds(4);
        ASSERT_FALSE(IsShown("StandInVideo"));
    }
};

TEST_F(MenuOffers, ANewPlayerUnlocksALeaderBothConquestsAndMorePlayersForGood) {
    ClickThrough({"NewGame", "RaceOption7"});
    Watch("UNlock/Watch");
    EXPECT_FALSE(IsShown("RaceOption7/LockedOverLay"));
    // An unlock earned by a video is not announced as one earned by play.
    EXPECT_TRUE(general.progress.recentlyUnlockedItems.empty());

    ClickThrough({"Continue", "GameModeOption1", "Continue"});
    Watch("UnlockMode/Watch");
    ClickThrough({"GameModeOption2", "Continue"});
    Watch("UnlockMode/Watch");

    ClickThrough({"Continue", "Ais2e", "Start"});
    Watch("UnlockAis2/Watch");
    // Declining the offer leaves the entry locked, so the next Start offers it again.
    ClickThrough({"Ais3", "Start", "UnlockAis3/No", "Start"});
    Watch("UnlockAis3/Watch");
    EXPECT_TRUE(general.isInMainMenu);

    // No match has started, so nothing else has saved the store.
    TestGame next({.dataFolder = &platform.dataFolder});
    // The same path as before with no Watch in it: a lock still in place would stop it before the
    // intro.
    next.ClickThrough({"NewGame", "RaceOption7", "Continue", "GameModeOption1", "Continue", "NewGameComputers/Back",
                       "GameModeOption2", "Continue", "Ais3", "Start"});
    ASSERT_TRUE(next.IsShown("IntroText"));
    EXPECT_EQ(next.general.activePlayersNr, 4);
    EXPECT_EQ(next.You().race->id, race::Wolly);
    EXPECT_EQ(next.game.store.GetInt(advert_key::TwoRivals), 1);
}

TEST_F(MenuOffers, AStoredTileOutOfRangeUnlocksNobody) {
    ClickThrough({"NewGame", "RaceOption7"});
    // Overwritten after the offer was made and before the video pays out, so the reward meets an
    // index it cannot use.
    game.store.SetInt(advert_key::OfferedLeader, 24);
    Watch("Watch");
    EXPECT_TRUE(content.races[race::Wolly].locked);
    EXPECT_EQ(game.store.GetInt(advert_key::Leader(24)), 0);
}

TEST_F(MenuOffers, EachStartBonusIsPaidOnceAtTheNextStart) {
    // A game without bonuses gives the amounts to compare with.
    TestGame plain;
    plain.StartMatch();

    for (const std::string bonus : {"AddWood", "AddFood", "AddGold"}) {
        Click(bonus + "Btn");
        Watch("Tips/Sure");
        EXPECT_TRUE(IsShown(bonus) && !IsShown(bonus + "Btn"));
    }
    ClickThrough({"NewGame", "Continue", "Continue", "Start"});
    for (int id = 0; id < kResourceCount; ++id) EXPECT_EQ(You().resources[id], plain.You().resources[id] + 5000);

    // The second match gets the plain amounts, so the bonus was used up by the first.
    StartMatch();
    EXPECT_EQ(You().resources, plain.You().resources);
    layers.menus.BackToMainMenuStart();
    Frames();
    EXPECT_TRUE(IsShown("AddWoodBtn") && !IsShown("AddWood"));
}

TEST_F(MenuOffers, ADeclinedBonusComesWithTheNextVideo) {
    ClickThrough({"NewGame", "AddWoodBtn"});
    // Closes the offer without a video; the button stays and the wood remains on offer.
    Tap(Key::Escape);
    EXPECT_TRUE(IsShown("NewGameRaces/AddWoodBtn"));

    Click("AddGoldBtn");
    Watch("Sure");
    EXPECT_TRUE(IsShown("AddWood") && IsShown("AddGold") && IsShown("AddFoodBtn"));
}

}  // namespace
}  // namespace tl
