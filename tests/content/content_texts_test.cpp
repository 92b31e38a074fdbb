/*
 * Compares the sentences that the content composes from its own numbers and names: leaders' perks,
 * hints on unlocking, research bonuses and prices. Whole strings are compared in nearly every
 * case, so spaces, line breaks and colour tags count. CreateAndUpdateTexts does the composing and
 * can be run again after a record has changed; PricesString works directly from the amounts it is
 * given.
 */
#include <gtest/gtest.h>

#include "support/content/test_content.h"

namespace tl {
namespace {

struct ContentTexts : testing::Test, TestContent {};

TEST_F(ContentTexts, ALeadersPerksNameOnlyWhatIsUnusual) {
    const std::pair<int, const char*> cases[] = {
        {race::King, "Starts with: +1000 Food \nEach claimed tract gets:  +2 Tower"},
        {race::Mage,
         "Starts with: +400 Gold \nEach claimed tract gets:  +1 Training dummy. Technology research -30% cheaper"},
        {race::Farmer, "Starts with: +400 Food  4 Worker +1 Bank\nEach claimed tract gets:  +2 Gold pile"},
        {race::Wolly, ""},
        {race::Swifty, "Bonus resources from kills: +200%"},
        {race::ArcaneAlliance,
         "Each claimed tract gets:  +1 Fire tower +2 Frogman Worker. "
         "Starts with a random creature that this leader can recruit"},
        {race::GreedyGuild,
         "Starts with:  1 Barbar Worker 1 Goblin Worker\nEach claimed tract gets:  +1 Poison tower\n"
         "Bonus resources from kills: +100%"},
    };
    // The exact comparison below means that composing has to replace an earlier perk text, not add
    // to it.
    content.CreateAndUpdateTexts();
    for (const auto& [id, perks] : cases) EXPECT_EQ(content.races[id].perkDescription, perks);
    // The line break after the first part stays even when nothing follows it.
    EXPECT_TRUE(content.races[race::Angie].perkDescription.ends_with('\n'));
    EXPECT_NE(content.races[race::Wyona].perkDescription.find("Each claimed water tract gets:"), std::string::npos);
}

TEST_F(ContentTexts, HintsTellHowToUnlock) {
    EXPECT_EQ(content.races[race::Farmer].unLockDescription, "Win a game to unlock");
    EXPECT_EQ(content.races[race::Laura].unLockDescription, "Win a game on Hard Difficulty to unlock");
    // The hint contains the name of another leader, race::Farmer, so renaming that one changes
    // this text.
    EXPECT_EQ(content.races[race::Mona].unLockDescription, "Win a game playing as Ephius the Economist to unlock");
    EXPECT_EQ(content.mapSizes[map_size::XL].unlockDescription, "Win a game on L map size to unlock");
    EXPECT_EQ(content.aiDifficultyLevels[ai_level::Insane].unlockDescription, "Win a game on Extreme to unlock");
}

TEST_F(ContentTexts, ResearchStatesItsBonusAndWhoGetsIt) {
    // The second level of the chain, reached by adding 1 to the id of the first.
    EXPECT_EQ(content.techTypes[tech::RangedDam1 + 1].description,
              "+15% damage to all your ranged units, like archers, wizards, towers etc.");
    EXPECT_EQ(content.techTypes[tech::MeleeArmor1].description,
              "+2 armor to all your melee units, like guards, knights, vampires etc.");
    EXPECT_EQ(content.techTypes[tech::Masonry].description, "+10 armor to all your buildings and walls");

    TechType& unworded = content.techTypes[tech::Masonry];
    // No sentence is composed for this group, so the description that the record already has must
    // be kept.
    unworded.appliesToGroup = TechGroup::Attackers;
    unworded.description = "Its own words";
    content.CreateAndUpdateTexts();
    EXPECT_EQ(unworded.description, "Its own words");
}

TEST_F(ContentTexts, PricesMarkWhatCannotBePaid) {
    const ResourceAmounts stock{50, 100, 0};
    // Amounts stand in the order wood, food, gold. Zero amounts are left out, and without a stock
    // nothing is marked.
    EXPECT_EQ(content.PricesString({50, 0, 20}), "Price: 50 Wood 20 Gold ");
    // With 50 wood in stock a price of 50 can be paid and stays plain; 150 food against 100 cannot
    // and is coloured.
    EXPECT_EQ(content.PricesString({50, 150, 0}, &stock), "Price: 50 Wood <color=#ec4916>150 Food </Color>");
    // A price of nothing gives an empty text, without even the word "Price:".
    EXPECT_EQ(content.PricesString({0, 0, 0}, &stock), "");
}

}  // namespace
}  // namespace tl
