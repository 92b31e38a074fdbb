/*
 * Tests the catalogue of thing types in four groups: the records and their links, the values
 * derived from them, the orders in which they are offered, and the validation of their stats. The
 * first tests read the finished catalogue; others pass small types made by hand to
 * UpdateThingTypeMiscAutomaticValues, AddApplicableTechsToThingTypes or ValidateThingStats.
 * Records refer to each other by pointers into one vector, so that vector must not be resized
 * while such pointers are in use. Counts and example rows are exact and have to follow each change
 * in the catalogue.
 */
#include "content/thing_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "content/thing_ids.h"
#include "support/content/record_ids.h"
#include "support/content/test_content.h"

namespace tl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct ThingCatalogue : testing::Test, TestContent {
    const std::vector<ThingType>& kinds = content.thingTypes;
};
using ThingDerivedValues = ThingCatalogue;
using CatalogueOrders = ThingCatalogue;
using ThingValidation = ThingCatalogue;

// Gathers the kinds that a type points to, so that one loop can check them. Single links may be
// null, meaning that there is none, and are dropped. This happens before the lists are added, so a
// null inside a list would still reach the caller.
ThingType::List Links(const ThingType& type) {
    ThingType::List links{type.nextLevelThingType, type.dropsThingType, type.fragCreateThingType,
                          type.necromancyResult};
    std::erase(links, nullptr);
    for (const auto& list : {type.unlockRequirements, type.noTargetSpawnThingTypes, type.necromancyTargets,
                             type.effectOnFraggerThingTypes}) {
        links.insert(links.end(), list.begin(), list.end());
    }
    return links;
}

TEST_F(ThingCatalogue, EveryKindStandsAtItsIdUnderANameOfItsOwn) {
    ASSERT_EQ(kinds.size(), kThingTypeCount);
    std::set<std::string> technicalNames;
    for (int id = 0; id < kThingTypeCount; ++id) {
        const ThingType& type = kinds[id];
        EXPECT_EQ(type.id, id);
        // Holds both ways: a blank record must have the default name, and a defined one must not.
        EXPECT_EQ(type.IsBlank(), type.name == "A thing") << id;
        if (!type.IsBlank()) technicalNames.insert(type.technicalName);
    }
    // A set counts different names, so two kinds with the same one make this fall short. A new
    // kind in a blank place raises this count by one and lowers the next by one.
    EXPECT_EQ(technicalNames.size(), 174);
    EXPECT_EQ(std::ranges::count_if(kinds, &ThingType::IsBlank), 31);
    EXPECT_EQ(std::ranges::count_if(kinds, [](const ThingType& type) { return !type.inDLCs.empty(); }), 21);
}

TEST_F(ThingCatalogue, EveryAbilityComesWithWhatItNeeds) {
    for (const ThingType& type : kinds) {
        SCOPED_TRACE(type.technicalName);
        for (const ThingType* link : Links(type)) {
            // Compares addresses: the link has to lead to the record in this catalogue, not to a
            // copy with the same id.
            EXPECT_EQ(link, &kinds[link->id]);
            EXPECT_FALSE(link->IsBlank());
        }
        // The equalities from here on work in both directions. A harvestable kind without a
        // resource fails, and so does a kind with a resource that is not harvestable.
        EXPECT_EQ(type.isHarvestable, type.resourceType != nullptr);
        EXPECT_EQ(type.IsSpawner(), type.noTargetWorkCooldown.has_value());
        EXPECT_EQ(type.isNecromancer, type.necromancyResult && !type.necromancyTargets.empty());
        EXPECT_EQ(type.IsRanged(), !type.arrowSprite.empty() || type.arrowParticles != ArrowTrail::None);
        // Two parallel lists, matched by position, so their lengths must agree.
        EXPECT_EQ(type.effectOnFraggerThingTypes.size(), type.effectOnFraggerOddsForNotThis.size());
        // The frame serves as an index, so it has to stay below the number of images.
        EXPECT_LT(type.actualAttackFrame, ThingType::kAttackImageCount);
    }
}

TEST_F(ThingDerivedValues, FollowFromWhatAKindIs) {
    const struct {
        int id;
        int aiValue;
        int knockBack;
        ResourceAmounts loots;
        int lootChance;
        std::optional<int> rarity;
        int xpForFight;
        int xpForFrag;
    } cases[] = {
        {kind::Worker, 1, 250, {0, 0, 0}, 4, 40, 1000, 1000},
        {kind::Guard, 20, 150, {0, 10, 0}, 4, 800, 1000, 10'000},
        {kind::Archer, 20, 100, {10, 0, 0}, 4, 800, 1000, 10'000},
        {kind::MasterArcher, 50, 100, {25, 0, 0}, 4, 2000, 2000, 25'000},
        {kind::Golem, 80, 150, {0, 0, 20}, 4, 3200, 1000, 40'000},
        {kind::Wizard, 320, 250, {0, 0, 80}, 4, std::nullopt, 1000, 160'000},
        {kind::GiantPoisonFrog, 1000, 100, {0, 0, 250}, 1, std::nullopt, 1000, 500'000},
        {kind::AxeThrowerBoss, 1300, 1800, {0, 0, 325}, 1, std::nullopt, 1000, 650'000},
        {kind::Tower, 40, 250, {20, 0, 0}, 1, std::nullopt, 1000, 20'000},
        {kind::WoodWall, 150, 150, {75, 0, 0}, 1, std::nullopt, 0, 75'000},
        {kind::Camp, 0, 150, {0, 0, 0}, 4, std::nullopt, 1000, 1000},
        {kind::TrainingDummy, 0, 150, {0, 0, 0}, 4, 400, 5000, 5000},
    };
    for (const auto& expected : cases) {
        const ThingType& type = kinds[expected.id];
        SCOPED_TRACE(type.technicalName);
        EXPECT_EQ(type.aiValue, expected.aiValue);
        EXPECT_EQ(type.knockBackDistance, expected.knockBack);
        EXPECT_EQ(type.loots, expected.loots);
        // One chance holds for each of the resources.
        EXPECT_THAT(type.lootChances, testing::Each(expected.lootChance));
        EXPECT_EQ(type.mysteryBoxRarity, expected.rarity);
        EXPECT_EQ(type.xpForFight, expected.xpForFight);
        EXPECT_EQ(type.xpForFrag, expected.xpForFrag);
    }
    EXPECT_EQ(std::ranges::count_if(kinds, [](const ThingType& type) { return type.mysteryBoxRarity.has_value(); }),
              63);
}

TEST_F(ThingDerivedValues, MaterialsAndRoomFillOnlyWhatIsOpen) {
    const auto derived = [this](int id) {
        // In the order armour, weapon, room needed around it.
        return std::tuple(kinds[id].armorMaterial, kinds[id].weaponMaterial, kinds[id].placementRadius);
    };
    EXPECT_EQ(derived(kind::Archer), std::tuple(Material::Flesh, Material::Wood, 800));
    EXPECT_EQ(derived(kind::Storehouse), std::tuple(Material::Wood, Material::Flesh, 1000));
    EXPECT_EQ(derived(kind::Knight), std::tuple(Material::Metal, Material::Metal, 800));
}

TEST_F(ThingDerivedValues, ComputerPlayersKeepGatherersAndHealersHome) {
    for (const int id : {kind::Worker, kind::Healer, kind::Farm}) EXPECT_TRUE(kinds[id].isDomesticUnitForAI) << id;
    for (const int id : {kind::Zombie, kind::Guard}) EXPECT_FALSE(kinds[id].isDomesticUnitForAI) << id;
}

TEST_F(ThingDerivedValues, LevelsKnowTheirWholeChain) {
    // The third of six levels, so there are links in both directions to check.
    const ThingType& third = kinds[kind::DreadedVampire];
    EXPECT_EQ(third.previousLevelThingType->id, kind::ScaryVampire);
    // Later levels only, nearest first, whereas relatives also hold the earlier ones, in no fixed
    // order, and leave out the kind itself.
    EXPECT_THAT(Ids(third.levelUps), ElementsAre(kind::VampireLord, kind::VampireKing, kind::LegendaryVampire));
    EXPECT_THAT(Ids(third.relatives), UnorderedElementsAre(kind::Vampire, kind::ScaryVampire, kind::VampireLord,
                                                           kind::VampireKing, kind::LegendaryVampire));
    EXPECT_EQ(kinds[kind::Vampire].previousLevelThingType, nullptr);
    EXPECT_THAT(kinds[kind::LegendaryVampire].levelUps, IsEmpty());
}

TEST_F(ThingDerivedValues, MendAFaultyDefinitionOnce) {
    // Ids equal positions here as in the real catalogue. Kinds 2 and 3 have no names and count as
    // undefined.
    std::vector<ThingType> types{{.id = 0, .technicalName = "nest", .name = "Nest"},
                                 {.id = 1, .technicalName = "wasp", .name = "Wasp"},
                                 {.id = 2},
                                 {.id = 3}};
    ThingType& nest = types[0];
    ThingType& wasp = types[1];
    // The undefined kinds stand on both sides of the good one, so removing one must not make the
    // loop skip or lose another.
    nest.noTargetSpawnThingTypes = {&types[2], &wasp, &types[3]};
    nest.nextLevelThingType = &wasp;
    // The levels form a ring. Following them has to end on coming back to the start, which gives
    // the nest the level-ups wasp and nest.
    wasp.nextLevelThingType = &nest;
    nest.arrowParticles = wasp.arrowParticles = types[2].arrowParticles = ArrowTrail::Wax;
    nest.gravityFactor = 300;
    wasp.gravityFactor = 500;

    log.Clear();
    UpdateThingTypeMiscAutomaticValues(types, log);
    // The second run must find nothing left to do: it may not lengthen levelUps or repeat a
    // message, so the log still holds only three lines.
    UpdateThingTypeMiscAutomaticValues(types, log);

    EXPECT_THAT(nest.noTargetSpawnThingTypes, ElementsAre(&wasp));
    EXPECT_THAT(nest.levelUps, ElementsAre(&wasp, &nest));
    // Kinds with this trail are brought to 400 from either side, 300 for the nest and 500 for the
    // wasp. Only the lowering of the wasp is logged.
    for (const int id : {0, 1, 2}) EXPECT_EQ(types[id].gravityFactor, 400);
    EXPECT_THAT(log.infos,
                ElementsAre("Removing thingtype with id 3 from spawner Nest because spawned thingtype is undefined",
                            HasSubstr("with id 2"), "Reducing gravity factor of line attack thing: Wasp"));
}

TEST_F(ThingDerivedValues, TechnologiesApplyByHowAKindFights) {
    const auto chains = [this](int id) {
        std::vector<int> firstLevels;
        for (const TechType* tech : kinds[id].applicableTechs) {
            // Only the level without requirements is kept, so one id stands for each chain.
            if (tech->unlockRequirements.empty()) firstLevels.push_back(tech->id);
        }
        return firstLevels;
    };
    EXPECT_THAT(chains(kind::Guard), ElementsAre(tech::MeleeDam1, tech::Offencive1, tech::MeleeArmor1));
    // A tower shoots and is a building, so it gets the ranged chains as well as masonry; the wall
    // below gets masonry alone.
    EXPECT_THAT(chains(kind::Tower),
                ElementsAre(tech::RangedDam1, tech::Offencive1, tech::RangedArmor1, tech::Masonry));
    EXPECT_THAT(chains(kind::WoodWall), ElementsAre(tech::Masonry));
    EXPECT_THAT(chains(kind::Tree), IsEmpty());
}

TEST_F(ThingDerivedValues, ATechnologyMayAlsoImproveWhatDoesNotFight) {
    const TechType techs[] = {{.id = 0, .appliesToGroup = TechGroup::Everything},
                              {.id = 1, .appliesToGroup = TechGroup::NonBuildings}};
    // Neither kind attacks. The first is no building and gets both technologies; the second gets
    // only the one for everything.
    ThingType types[] = {{.isHarvestable = true}, {.isBuilding = true}};
    AddApplicableTechsToThingTypes(types, techs);
    EXPECT_THAT(Ids(types[0].applicableTechs), ElementsAre(0, 1));
    EXPECT_THAT(Ids(types[1].applicableTechs), ElementsAre(0));
}

TEST_F(ThingDerivedValues, TheBlowLandsAfterTheFramesBeforeIt) {
    EXPECT_THAT(kinds[kind::Guard].attackAnimationFrameDurations, ElementsAre(200, 200, 300));
    // The blow falls in the third frame, after 200 + 200. For the crawler mother it falls in the
    // second, after 200.
    EXPECT_EQ(kinds[kind::Guard].firstAttackCoolDown, 400);
    EXPECT_THAT(kinds[kind::CrawlerMother].attackAnimationFrameDurations, ElementsAre(200, 300, 200));
    EXPECT_EQ(kinds[kind::CrawlerMother].firstAttackCoolDown, 200);
    EXPECT_EQ(kinds[kind::Catapult].firstAttackCoolDown, 3332);
    for (const ThingType& type : kinds) EXPECT_EQ(type.HasAttackFrames(), type.canAttack) << type.technicalName;
}

TEST_F(CatalogueOrders, TheStorehouseOffersItsButtonsInTheirOrder) {
    ThingType::List card = content.thingTypesInUiOrder;
    ASSERT_EQ(card.size(), kThingTypeCount);
    std::erase_if(card,
                  [](const ThingType* type) { return type->inButtonGroups != std::vector{button_group::Storehouse}; });
    EXPECT_THAT(Ids(card), ElementsAre(kind::Bank, kind::Tower, kind::FrostTower, kind::PoisonTower, kind::FireTower));

    std::vector<const TechType*> research = content.techTypesInUiOrder;
    // Leaves the first level of each chain, so the six ids show the order of the chains.
    std::erase_if(research, [](const TechType* tech) { return !tech->unlockRequirements.empty(); });
    EXPECT_THAT(Ids(research), ElementsAre(tech::MeleeDam1, tech::MeleeArmor1, tech::RangedDam1, tech::RangedArmor1,
                                           tech::Offencive1, tech::Masonry));
}

TEST_F(CatalogueOrders, RanksRiseFromTheWorkerToTheBlackDragon) {
    const std::vector<int> ranks = Ids(content.thingTypesForRankOrder);
    // Stops here on a wrong size, before first(3) and back() would read from a list that is too
    // short.
    ASSERT_EQ(ranks.size(), 96);
    EXPECT_THAT(std::span(ranks).first(3), ElementsAre(kind::Worker, kind::Farm, kind::Goblin));
    EXPECT_EQ(ranks.back(), kind::BlackDragon);
}

TEST_F(ThingValidation, ReportsEachSlipAndNothingInTheCatalogue) {
    // A blank kind will do: the cases need only a next level that is not null.
    const ThingType next;
    const struct {
        ThingType type;
        std::vector<std::string> complaints;
    } cases[] = {
        {{.hp = 999}, {"missmatch"}},
        {{.xpToNextLevel = 10'000, .nextLevelThingType = &next}, {"missmatch"}},
        {{.xpToNextLevel = 10'001, .nextLevelThingType = &next}, {}},
        {{.xpToNextLevel = 1}, {}},
        {{.splashRadius = kWorkDistance}, {"A thing(0)  has melee splash damage"}},
        {{.splashRadius = kWorkDistance + 1}, {}},
        {{.range = kMeleeRange + 1, .splashRadius = 1}, {}},
        {{.stun = 1, .stunChance = 100}, {}},
        {{.damage = 999, .lineAttackRadius = 1, .stun = 1, .stunChance = 99},
         {"missmatch", "splashradius null", "stunchance super small"}},
    };
    log.Clear();
    for (const auto& [type, complaints] : cases) {
        // A span of one, made from the address of the case's own type.
        ValidateThingStats({&type, 1}, log);
        // Guards the index below, and also catches a complaint that nobody expected.
        ASSERT_EQ(log.errors.size(), complaints.size()) << testing::PrintToString(log.errors);
        for (std::size_t i = 0; i < complaints.size(); ++i) EXPECT_THAT(log.errors[i], HasSubstr(complaints[i]));
        log.Clear();
    }
    ValidateThingStats(kinds, log);
    // Looks at the lines of the log as a whole and not just the errors, so a mere warning about
    // the real catalogue fails too.
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ThingValidation, TheBalanceReportSurvivesKindsWithoutAPrice) {
    log.Clear();
    CreateReports(std::span(kinds).first(2), log);
    // Both rows come in one message. The last column is the fifth divided by the third: 5 / 150
    // gives 0.0333 for the worker. The tree has 0 there, so 8 / 0 comes out as inf in floating
    // point and the report goes on.
    EXPECT_THAT(log.infos, ElementsAre("0\tworker\t150\t0.3333333\t5\t0.03333334\n1\ttree\t0\t1\t8\tinf\n"));
}

}  // namespace
}  // namespace tl
