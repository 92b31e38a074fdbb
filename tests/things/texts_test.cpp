/*
 * Checks the text that describes a thing to the player, colour tags included. A bare kind and a
 * bare thing are built by hand, each test sets the few qualities it wants mentioned, and the whole
 * string is compared. Factors are stored in thousandths and appear as percentages.
 */
#include <gmock/gmock.h>

#include "support/simulation/test_match.h"
#include "things/thing_texts.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A thing of a kind with no qualities but those that the test gives it.
class ThingDetails : public testing::Test, public TestMatch {
protected:
    ThingDetails() {
        StartEmpty();
        // The thing points to the kind beside it, so a change to the kind shows in the next text.
        // The kind is declared first and therefore outlives the thing.
        thing.thingType = &type;
        thing.player = &You();
    }

    std::string Details() const { return GetDetailsString(thing, general); }

    ThingType type{.name = "Dummy", .description = "Stands still"};
    Thing thing{general};
};

TEST_F(ThingDetails, OnlyStrangersAndAltarsAreDescribed) {
    EXPECT_EQ(Details(), "Dummy");
    type.altarType = AltarType::Gold;
    EXPECT_EQ(Details(), "Dummy. Stands still");
    type.altarType = AltarType::None;
    // The description returns without an altar because the thing now belongs to someone else.
    thing.player = &Slot(slot::Bandits);
    EXPECT_EQ(Details(), "Dummy. Stands still");
}

TEST_F(ThingDetails, WorkersAndAurasTellTheirPercentages) {
    type.isWorker = true;
    type.workerProfitMultiplier = 800;
    // A cooldown factor of 750 is told as the 25% it saves, just as a profit of 800 is told as a
    // waste of 20%.
    type.tractCoolDownFactor = 750;
    EXPECT_EQ(Details(),
              "Dummy. Gathers resources <color=#ff6c6c>Resource waste: -20%</color>"
              ". <color=#7fcf20>Friends in the tract get 25% attack speed</color>");
}

TEST_F(ThingDetails, HealthRoundsHalvesToEvenAndIsFollowedByWhatAilsIt) {
    type.canBeAttacked = true;
    type.fireDamageFactor = 400;
    // 2.5 goes down to 2 and 3.5 up to 4, the nearest even numbers.
    thing.hp = 2500;
    thing.hpMax = 3500;
    thing.armor = 5;
    // 1000 - 769 = 231, shown as 23% protection.
    thing.damageTakeFactor = 769;
    thing.poison = {.duration = 1, .dps = 2500};
    // Seconds of sleep are cut, not rounded: 3999 gives 3.
    thing.sleepingUntil = 3999;
    thing.traits.damageFactor = 1250;
    EXPECT_EQ(Details(),
              "Dummy\nHealth: 2 / 4, Armor: 5 <color=#cccccc>(23% protection)</color>"
              "<color=#ff6c6c>, Poisoned: -2.5</color><color=#ff6c6c>, sleeping for 3 s</color>"
              "\n<color=#7fcf20>60 % fire resistance</color>\n<color=#cccccc>Personal:  +25% damage</color>");
}

TEST_F(ThingDetails, DamageShowsTheKindsValueThenTheThingsWholeBonus) {
    type.canAttack = true;
    type.damage = 5250;
    // A bonus of 999 is less than one whole point and is left out.
    thing.damage = type.damage + 999;
    EXPECT_EQ(Details(), "Dummy\nDamage: 5.25");

    // -1500 is cut towards zero to -1, and the fixed plus sign stays in front of it.
    thing.damage = type.damage - 1500;
    type.freezeDuration = 3000;
    type.freezeFactor = 500;
    EXPECT_EQ(Details(),
              "Dummy\nDamage: 5.25<color=#7fcf20> +-1</color><color=#6bbeee> +Freezing: 50% slow down ( 3 s)</color>");
}

TEST_F(ThingDetails, EveryKindFindsAllItsPhrases) {
    // The smallest values above zero are enough to bring in the phrases for extra lives, frost and
    // fire.
    thing.extraLives = thing.freezeDuration = thing.burn.duration = 1;
    thing.traits = {1200, 800, 1250, 3000, 1200, 400, 500, 400, 400};
    for (const ThingType& kind : content.thingTypes) {
        thing.thingType = &kind;
        EXPECT_THAT(Details(), HasSubstr(" +20% max health -20% XP needed +25% damage +3x faster natural healing +20% "
                                         "profit +60% fire resistance +50% frost resistance"));
    }
    // An empty log shows that no phrase was reported missing for any kind.
    EXPECT_THAT(log.lines, ElementsAre());
}

}  // namespace
}  // namespace tl
