/*
 * Compares whole generated texts of thing types with literal strings. The first test reads the
 * tool tips that the fixture's content already carries, while the other two call UpdateThingTexts
 * themselves, once on a single hand-made type and once over the full list. Spaces, colour tags and
 * line breaks are part of the expectation, so a change in the wording, the rounding or the order
 * of the parts fails here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/thing_catalogue.h"
#include "content/thing_ids.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

// GoogleTest builds a new fixture for each test, so a test may overwrite the texts in its content
// without disturbing the others.
struct ThingTexts : testing::Test, TestContent {};

TEST_F(ThingTexts, ToolTipsTellWhatAKindDoes) {
    const std::pair<int, std::string_view> cases[] = {
        {kind::Tree, "\nHarvest it for 200 Wood"},
        {kind::FruitfulStorehouse,
         "\nLevel: 2\nHealth: 2000, Armor: 5 <color=#cccccc>(23% protection)</color>"
         " <color=#7fcf20>Bonus resources: +50%</color>"},
        {kind::WoodWall,
         "\nHealth: 1200, Armor: 2 <color=#cccccc>(10% protection)</color>\nProtects against melee attackers"},
        {kind::Druid,
         ". <color=#7fcf20>Friends in the tract get 50% health regeneration </color>\nHealth: 800\nDamage: 30"
         "\nBoosts everyone's hitpoint regeneration speed in the tract."},
        {kind::Vampire,
         "\nHealth: 450<color=#ec4916>, can't be healed</color>\nDamage: 10<color=#7fcf20> +Lifesteal: 50%</color>"
         "\n<color=#7fcf20>60 % knockback resistance</color>"},
        {kind::WaveMinion,
         "\nHealth: 400<color=#ec4916>, degrades in 22 s</color>"
         "\nDamage: 5<color=#6bbeee> +Freezing: 50% slow down ( 5 s)</color>"},
        {kind::HammerLord,
         "\nLevel: 3\nHealth: 1440\nDamage: 80<color=#7fcf20> +100% extra damage vs armor</color>"
         "<color=#7fcf20> +30% chance to stun 2  s</color>"},
    };
    // The kind id doubles as the index into thingTypes.
    for (const auto& [id, toolTip] : cases) EXPECT_EQ(content.thingTypes[id].toolTip, toolTip);
}

// The old text must vanish rather than be appended to. Health and damage are not set, so the
// expected 1 and 5 rest on the defaults of ThingType.
TEST_F(ThingTexts, ARebuildReplacesTheToolTipAndShowsDrawbacksToo) {
    ThingType type{
        .canAttack = true,
        .canBeAttacked = true,
        .isWorker = true,
        .extraLives = 2,
        .poisonDamageFactor = 0,
        .fireDamageFactor = 1500,
        .freezeAplicabilityFactor = 300,
        .poisonDps = 3000,
        .poisonDuration = 30'000,
        .burnDps = 10'000,
        .burnDuration = 8000,
        .stun = 250,
        .stealFactor = 500,
        .tractCoolDownFactor = 900,
        .workerProfitMultiplier = 800,
        .toolTip = "stale",
    };
    UpdateThingTexts({&type, 1}, content.localizationManager);
    // Factors count in thousandths with 1000 as neutral: a freeze factor of 300 reads as 70 %
    // resistance, a fire factor of 1500 as -50 %, and a worker multiplier of 800 as -20%.
    // Durations are in milliseconds, and the stun of 250 is cut to 0.2 s, not rounded up.
    EXPECT_EQ(type.toolTip,
              " <color=#ec4916>Resource waste: -20%</color>"
              ". <color=#7fcf20>Friends in the tract get 10% attack speed</color>"
              "\nHealth: 1, <color=#55ffc6>Extra Lives: 2</color>"
              "\nDamage: 5<color=#7fcf20> +3 poison damage (30 s)</color>"
              "<color=#7fcf20> +Burning damage: 10 (for 8 s)</color>"
              "<color=#7fcf20> +Bonus resources from kills</color>"
              "<color=#7fcf20> +100% chance to stun 0.2  s</color>"
              "\n<color=#7fcf20>70 % freeze resistance</color>"
              "\n<color=#7fcf20>-50 % fire resistance</color>"
              "\n<color=#7fcf20>100 % poison resistance</color>");
}

TEST_F(ThingTexts, OnlyLevelsThatOpenNewButtonsGetTheHint) {
    std::vector<ThingType>& types = content.thingTypes;
    // The marker shows which types the update writes to, as a type without a hint must keep the
    // text it had.
    for (ThingType& type : types) type.levelupImprovementText = "untouched";
    UpdateThingTexts(types, content.localizationManager);

    std::vector<int> hinted;
    for (const ThingType& type : types) {
        if (type.levelupImprovementText != "untouched") hinted.push_back(type.id);
    }
    EXPECT_THAT(hinted, testing::ElementsAre(kind::Storehouse, kind::MasterHealer, kind::MasterWorker,
                                             kind::LifeControl, kind::Camp, kind::PumpkinCrafter));
}

}  // namespace
}  // namespace tl
