/*
 * Lists the translatable texts of the catalogues, each with its key, its length limit and a
 * pointer to the string in the record. Through that pointer a translation can be written straight
 * back. Family builds the list for one catalogue, and the small lambdas in CataloguePhrases decide
 * what tells its records apart.
 */
#include "content/catalogue_phrases.h"

#include <fmt/core.h>

#include "content/manage_content.h"

namespace tl {
namespace {

constexpr std::string_view kNoNote = "// ";
constexpr int kMenuTextLimit = 160;
constexpr int kStoryLimit = 175;

// A limit left out is 0, so {20} yields names alone.
struct Limits {
    int name = 0;
    int description = 0;  // 0 where the description is composed, not translated
};

// `keyPart` tells a record from the others of its family. A record for which it is empty has no phrases.
template <typename Record, typename KeyPart>
PhraseFamily Family(std::string_view word, std::string_view note, std::vector<Record>& records, KeyPart keyPart,
                    Limits limits) {
    // The texts point into the records, so the catalogue must not grow, shrink or be replaced
    // while the family is in use.
    PhraseFamily family{word, note};
    for (Record& record : records) {
        const std::string part = keyPart(record);
        // An empty part is how byNameUnlessBlank leaves blank thing types out.
        if (part.empty()) continue;

        family.texts.push_back({fmt::format("{}_{}_name", word, part), &record.name, limits.name});
        // Checked at compile time, so that record types without a description field can use this
        // template too.
        if constexpr (requires { record.description; }) {
            if (limits.description == 0) continue;
            family.texts.push_back(
                {fmt::format("{}_{}_description", word, part), &record.description, limits.description});
        }
    }
    return family;
}

PhraseFamily TipFamily(std::vector<TutorialTip>& tips) {
    PhraseFamily family{"tutorial_tips", kNoNote};
    for (TutorialTip& tip : tips) {
        // The tip's id makes the key, so tip 4 gets tutorial_tips_4. Changing an id detaches the
        // tip from its translations.
        family.texts.push_back({fmt::format("{}_{}", family.word, tip.id), &tip.text, kMenuTextLimit});
    }
    return family;
}

}  // namespace

std::vector<PhraseFamily> CataloguePhrases(ManageContent& content) {
    const auto byId = [](const auto& record) { return std::to_string(record.id); };
    const auto byName = [](const auto& record) { return record.technicalName; };
    const auto byNameUnlessBlank = [](const ThingType& type) { return type.IsBlank() ? "" : type.technicalName; };
    // The id keeps keys apart where terrains share a technical name: a name of "forest" with id 7
    // gives terrains_forest7_name.
    const auto byLookAndId = [](const TerrainType& type) { return type.technicalName + std::to_string(type.id); };
    // A hunt is keyed by its monster's technical name, so its thingType must be set before this
    // runs, and two hunts for one monster would share their keys.
    const auto byBoss = [](const MonsterHuntType& hunt) { return hunt.thingType->technicalName; };

    return {
        Family("things", "// In-game objects, like units, buildings, harvestable resources etc.", content.thingTypes,
               byNameUnlessBlank, {22, 75}),
        Family("terrains", "// Different landscape types", content.terrainTypes, byLookAndId, {20}),
        Family("player_types", "// Factions in game", content.playerTypes, byId, {10}),
        Family("resources", "// Base resource types", content.resourceTypes, byName, {8}),
        Family("technologies", "// Researchable technologies that grant bonuses", content.techTypes, byName, {20}),
        Family("monster_hunts", "// Monsters for hunting", content.monsterHuntTypes, byBoss, {30, kStoryLimit}),
        Family("leaders", kNoNote, content.races, byName, {30, kStoryLimit}),
        Family("game_modes", kNoNote, content.gameModes, byName, {18, kMenuTextLimit}),
        Family("difficulty_levels", kNoNote, content.difficultyLevels, byId, {10, kMenuTextLimit}),
        Family("ai_difficulty_levels", "// How strong/agressive the AI players are.", content.aiDifficultyLevels, byId,
               {10, kMenuTextLimit}),
        Family("map_sizes", kNoNote, content.mapSizes, byId, {2, kMenuTextLimit}),
        TipFamily(content.tutorialTips),
    };
}

}  // namespace tl
