/*
 * Puts together the texts that depend on game data: leaders' perks, technology bonuses, unlock
 * hints and price lists. Small helpers return fragments, some of them empty when there is nothing
 * to say, and the Update functions join these and store the result in the content.
 * CreateAndUpdateTexts runs them all, and LocalizationManager calls it at the end of a language
 * switch, because names and phrases are read as they stand at that moment. PricesString stands
 * apart: it stores nothing and builds its text at each call.
 */
#include <fmt/core.h>

#include "content/manage_content.h"
#include "content/thing_catalogue.h"
#include "content/thing_ids.h"

namespace tl {
namespace {

// Every leader has these, so they are not worth a mention.
constexpr int kUsualStartWorkers = 2;
constexpr int kUsualStorehouses = 2;
constexpr int kUsualTowersPerTract = 1;

// Factors are in thousandths, so 1000 means no change: 1250 gives 25 and 900 gives -10. Integer
// division drops the rest, so 1005 gives 0.
int PercentChange(int factor) {
    return (factor - 1000) / 10;
}

void Append(std::string& text, std::string_view separator, std::string_view addition) {
    if (!text.empty()) text += separator;
    text += addition;
}

// The leading blank keeps packs apart when several are strung together. A pack of 2 to 4 with the
// sign "+" reads " +2 - 4" and the name; when both bounds agree, only the one number is shown.
std::string PackText(std::string_view sign, int count, const ThingPack& pack) {
    const std::string upTo = pack.countMin == pack.countMax ? "" : fmt::format(" - {}", pack.countMax);
    return fmt::format(" {}{}{} {}", sign, count, upTo, pack.thingType->name);
}

std::string StartPackText(const ThingPack& pack) {
    const ThingType& type = *pack.thingType;
    // Workers are given as a total, without a plus, and left out at the usual number: a countMax
    // of 2 gives nothing, a fixed 3 gives " 3" and the name.
    if (type.isWorker) return pack.countMax == kUsualStartWorkers ? "" : PackText("", pack.countMin, pack);
    if (type.id == kind::Storehouse) return PackText("", pack.countMin - kUsualStorehouses, pack);
    return PackText("+", pack.countMin, pack);
}

std::string StartsWithText(const ManageContent& content, const Race& leader) {
    // His single worker is a handicap, which his description owns up to.
    if (leader.id == race::Wolly) return {};

    std::string gifts;
    for (const ResourceType& type : content.resourceTypes) {
        const int bonus = leader.startResourceBonuses[type.id];
        if (bonus > 0) gifts += fmt::format("+{} {} ", bonus, type.name);
    }
    for (const ThingPack& pack : leader.startThings) gifts += StartPackText(pack);
    // Without gifts the heading is dropped as well, so no heading stands there with nothing after
    // it.
    return gifts.empty() ? "" : content.Text("leaders_general_starts_with") + ": " + gifts;
}

std::string EachTractGetsText(const ManageContent& content, const Race& leader) {
    std::string gifts;
    for (const ThingPack& pack : leader.newTractThings) {
        const int id = pack.thingType->id;
        // A storehouse is left out whatever its count, a tower only at the usual number: a tower
        // pack with a countMax of 2 is listed.
        const bool isUsual = id == kind::Storehouse || (id == kind::Tower && pack.countMax == kUsualTowersPerTract);
        if (!isUsual) gifts += PackText("+", pack.countMin, pack);
    }
    // The flag changes the heading alone; which gifts are listed does not depend on it.
    const char* key = leader.newTractThingsDescriptionSpeaksOfWaterOnly
                          ? "leaders_general_each_claimed_water_tract_gets"
                          : "leaders_general_each_claimed_tract_gets";
    return gifts.empty() ? "" : content.Text(key) + ": " + gifts;
}

std::string PerkDescription(const ManageContent& content, const Race& leader) {
    std::string perks = StartsWithText(content, leader);
    Append(perks, "\n", EachTractGetsText(content, leader));
    // The neutral factor gets no line. The plus is part of the format here, so 1500 reads "+50%".
    if (leader.killLootFactor != 1000) {
        Append(perks, "\n",
               fmt::format("{}: +{}%", content.Text("stats_bonus_resources_from_kills"),
                           PercentChange(leader.killLootFactor)));
    }
    // The format has no sign of its own, because a discount brings its minus along: 800 reads
    // "-20%".
    if (leader.techPriceFactor != 1000) {
        Append(perks, ". ",
               fmt::format("{} {}% {}", content.Text("leaders_general_tech_discount_1"),
                           PercentChange(leader.techPriceFactor), content.Text("leaders_general_tech_discount_2")));
    }
    // Both are needed: a count with no list to draw from is not mentioned, nor is a list with a
    // count of 0.
    if (leader.startsWithRandomRecruitsCount > 0 && !leader.startsWithRandomRecruitsFromList.empty()) {
        Append(perks, ". ",
               content.Text("leaders_general_starts_with") + " " +
                   content.Text("leaders_general_starts_with_one_random_recruit"));
    }
    return perks;
}

// The pieces of a hint such as "Win a game on Hard to unlock". Each condition brings its leading blank.

std::string UnlockHint(const ManageContent& content, std::string_view conditions) {
    // With empty conditions the two phrases still meet with a single blank, which gives the hint
    // for a win of any kind.
    return fmt::format("{}{} {}", content.Text("leaders_general_win_a_game_conditions"), conditions,
                       content.Text("leaders_general_to_unlock"));
}

std::string OnLevel(const ManageContent& content, const MatchLevel& level) {
    return fmt::format(" {} {}", content.Text("leaders_general_on"), level.name);
}

std::string OnMapSize(const ManageContent& content, int id) {
    return OnLevel(content, content.mapSizes[id]) + " " + content.Text("leaders_general_map_size");
}

// The conditions run on as one sentence: difficulty, then map size, then race. A leader with none
// gives an empty string, which UnlockHint accepts.
std::string UnlockConditions(const ManageContent& content, const Race& leader) {
    std::string conditions;
    // This asks whether an id is present, not what it is, so an id of 0 still counts as a
    // condition.
    if (leader.unlockDifficultyId) {
        conditions += OnLevel(content, content.difficultyLevels[*leader.unlockDifficultyId]) + " " +
                      content.Text("game_end_stats_difficulty");
    }
    if (leader.unlockMapSizeId) conditions += OnMapSize(content, *leader.unlockMapSizeId);
    if (leader.unlockWinWithRaceId) {
        conditions += fmt::format(" {} {}", content.Text("leaders_general_playing_as"),
                                  content.races[*leader.unlockWinWithRaceId].name);
    }
    return conditions;
}

// Both texts are replaced outright, so a later run leaves nothing of the previous language. A hint
// may name another leader, so the names of all races must be in place before the loop starts.
void UpdateRaceTexts(ManageContent& content) {
    for (Race& leader : content.races) {
        leader.perkDescription = PerkDescription(content, leader);
        leader.unLockDescription = UnlockHint(content, UnlockConditions(content, leader));
    }
}

// Writes the wording only and changes no lock. The difficulties form a ladder: Nightmare asks for
// a win on Extreme, and Impossible for one on Nightmare.
void UpdateMapSizeAndDifficultyLockedCriteria(ManageContent& content) {
    using namespace difficulty_level;
    const auto winOn = [&](int id) { return UnlockHint(content, OnLevel(content, content.difficultyLevels[id])); };

    content.mapSizes[map_size::XS].unlockDescription = UnlockHint(content, "");
    content.mapSizes[map_size::XL].unlockDescription = UnlockHint(content, OnMapSize(content, map_size::L));
    content.difficultyLevels[Extreme].unlockDescription = UnlockHint(content, "");
    content.difficultyLevels[Nightmare].unlockDescription = winOn(Extreme);
    content.difficultyLevels[Impossible].unlockDescription = winOn(Nightmare);
    // AI levels are tied to the difficulty of the match, not to a lower AI level: Brutal asks for
    // a win on Hard.
    content.aiDifficultyLevels[ai_level::Brutal].unlockDescription = winOn(Hard);
    content.aiDifficultyLevels[ai_level::Insane].unlockDescription = winOn(Extreme);
}

// The words for who gets a bonus. A technology that matches no row keeps the description that it has.
struct Beneficiaries {
    TechBonus bonus;
    TechGroup group;
    // The key of a phrase, looked up at each update so that the words follow the language.
    std::string_view key;
};

// No pair of bonus and group occurs twice, so a technology matches one row at most. With a second
// row for the same pair, the later one would win.
constexpr Beneficiaries kBeneficiaries[] = {
    {TechBonus::Damage, TechGroup::MeleeAttackers, "technology_damage_bonus_melee"},
    {TechBonus::Damage, TechGroup::RangedAttackers, "technology_damage_bonus_ranged"},
    {TechBonus::Damage, TechGroup::Attackers, "technology_damage_bonus_everyone_offencive_mind"},
    {TechBonus::Armor, TechGroup::MeleeAttackers, "technology_armor_bonus_melee"},
    {TechBonus::Armor, TechGroup::RangedAttackers, "technology_armor_bonus_ranged"},
    {TechBonus::Armor, TechGroup::BuildingsAndWalls, "technology_armor_bonus_building_and_wall"},
};

// Damage is a factor in thousandths, armor a flat amount: a damageFactor of 1200 reads "+20%", an
// armorBonus of 2 reads "+2". Any bonus type other than Damage is written as armor.
std::string BonusText(const TechType& tech) {
    return tech.bonusType == TechBonus::Damage ? fmt::format("+{}%", PercentChange(tech.damageFactor))
                                               : fmt::format("+{}", tech.armorBonus);
}

void UpdateTechTexts(ManageContent& content) {
    for (TechType& tech : content.techTypes) {
        for (const auto& [bonus, group, key] : kBeneficiaries) {
            if (bonus != tech.bonusType || group != tech.appliesToGroup) continue;
            tech.description = BonusText(tech) + " " + content.Text(key);
        }
    }
}

}  // namespace

void ManageContent::CreateAndUpdateTexts() {
    UpdateThingTexts(thingTypes, localizationManager);
    UpdateRaceTexts(*this);
    UpdateTechTexts(*this);
    UpdateMapSizeAndDifficultyLockedCriteria(*this);
}

// A null stock lists the prices without marking any. Resources that cost nothing are skipped, and
// if none is left the result is empty, without the heading.
std::string ManageContent::PricesString(const ResourceAmounts& prices, const ResourceAmounts* stock) const {
    std::string amounts;
    for (const ResourceType& type : resourceTypes) {
        const int price = prices[type.id];
        if (price == 0) continue;
        const std::string amount = fmt::format("{} {} ", price, type.name);
        // Having exactly the price is enough: at a price of 50, a stock of 49 is coloured and a
        // stock of 50 is not.
        const bool isShort = stock != nullptr && (*stock)[type.id] < price;
        amounts += isShort ? "<color=#ec4916>" + amount + "</Color>" : amount;
    }
    return amounts.empty() ? "" : Text("other_price_followed_by_resource_amounts") + ": " + amounts;
}

}  // namespace tl
