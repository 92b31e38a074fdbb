/*
 * Fills a tract with its first inhabitants and can clear it again. CreateContent raises the budget
 * of a tract found late, then places natural things, a guarding faction and, in the boss tract,
 * the monster to hunt. The natural things and the faction each start from the full difficulty, and
 * most of what they leave unspent becomes experience. Choices are drawn from general_.rnd, so
 * adding, dropping or reordering a draw changes what a seed produces.
 */
#include <algorithm>
#include <cstdint>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "core/shuffle.h"
#include "platform/log.h"
#include "things/object_factory.h"
#include "things/thing.h"
#include "world/faction_recipes.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr int kLeastDifficultyForWalls = 200;
constexpr int kXpGift = 100000;
constexpr int kXpGiftPrice = 50;
constexpr int kLeastAiValueForAnExtraLife = 50;
constexpr int kMostBossLives = 5;

int ShareForExperience(int unspentBudget) {
    // Nine tenths, rounded down: 500 left over gives 450, which pays for nine gifts of experience.
    return unspentBudget * 9 / 10;
}

void DestroyForGood(Thing& thing) {
    thing.DestroySimple(nullptr, true);
}

}  // namespace

bool Tract::IsBossTract() const {
    return general_.bossTract == this;
}

void Tract::CreateContent() {
    // Above Normal, a tract that is found late has had time to arm itself.
    if (general_.difficulty > general_.content.difficultyLevels[difficulty_level::Normal].multiplier) {
        // With a match difficulty of 2000 and a levelDuration of 600000, growth is min(2000, 1000)
        // = 1000, which doubles a difficulty of 300 to 600. The product is computed in 64 bits so
        // that it cannot overflow before the cap applies.
        const std::int64_t growth = std::min(general_.difficulty, general_.levelDuration / 600);
        difficulty = static_cast<int>(std::min<std::int64_t>(difficulty + difficulty * growth / 1000, kMostBudget));
    }
    CreateTractNaturalContent();
    CreateTractAIContent(ChooseGuardingFaction());
    // The owner is read only after the faction has moved in, so the boss joins whoever holds the
    // tract by then. Sleep comes last so that it reaches the boss too.
    CreateMonsterHuntMonster(*owner);
    if (terrainType->everyBodySleepsInitially) PutEverybodyToSleep();
}

void Tract::CreateTractNaturalContent() {
    const int unspentDifficulty = CreateSpawnSets();
    ShareXpToTractContent(*general_.players[slot::Monsters], ShareForExperience(unspentDifficulty));
    // Counted after the experience is shared, so types reached by levelling up are the ones that
    // count, and before the faction arrives, so its things do not raise these limits. The harvest
    // effort reads the counts and must follow.
    for (const Thing* thing : things) CountOneMore(maxThingsToSpawn[thing->thingType->id], kMostRegrowth);
    CalculateTotalHarvestEffort();
}

// Returns what is left of the difficulty. Richness is only asked once for each set, so it can be overdrawn.
int Tract::CreateSpawnSets() {
    Player& monsters = *general_.players[slot::Monsters];
    const Placement placement{.forceFreePlaceFindingForMobiles = terrainType->everyBodySleepsInitially};
    int difficultyLeft = difficulty;
    int richnessLeft = richness;
    for (const SpawnSet& set : terrainType->spawnSets) {
        const ThingType& type = *set.thingType;
        // Range leaves out its upper bound. A rarity up to 1000 always passes, while 1999 draws
        // from 0 to 1999 and passes for 1001 of the 2000 values.
        if (general_.rnd.Range(0, set.rarityOfThisSet + 1) > 1000) continue;
        if (difficultyLeft < type.aiValue || richnessLeft < type.richnessValue) continue;
        if (!type.canSpawnInPlayerStartTract && IsCanDiscoverPlayersStartTract()) continue;

        const int drawnCount = general_.rnd.Range(set.countMin, set.countMax + 1);
        // The boss tract takes the maximum, yet the count is drawn anyway, so the generator
        // advances equally in both cases.
        const int count = IsBossTract() ? set.countMax : drawnCount;
        for (int i = 0; i < count && difficultyLeft >= type.aiValue; ++i) {
            general_.factory.CreateThing(currentPos, type, *this, monsters, placement);
            difficultyLeft -= type.aiValue;
            // With 10 richness left, three things worth 8 each bring it to -14. Later sets whose
            // richnessValue is zero or more are then passed over.
            richnessLeft -= type.richnessValue;
            if (difficultyLeft <= 0) break;
        }
        if (difficultyLeft <= 0) break;
    }
    return difficultyLeft;
}

Player& Tract::ChooseGuardingFaction() {
    const auto movesIn = [this](const Player& faction, float odds) {
        // The draw stands first, so it is spent even where the boss tract or the distance rules
        // the faction out. Where both may settle, barbarians get about 33%, bandits half of the
        // remaining 67%, and the Kingdom the rest.
        return general_.rnd.Value() < odds && !IsBossTract() &&
               general_.DistanceToClosestHumanPlayerStartTract(currentPos) >=
                   faction.minSpawnDistanceFromStart.value_or(0);
    };
    if (Player& barbarians = *general_.players[slot::Barbarians]; movesIn(barbarians, 0.33F)) return barbarians;
    if (Player& bandits = *general_.players[slot::Bandits]; movesIn(bandits, 0.5F)) return bandits;
    return *general_.players[slot::Kingdom];
}

void Tract::CreateTractAIContent(Player& faction) {
    if (general_.levelDuration < kOpeningDuration && IsCanDiscoverPlayersStartTract()) return;
    if (!terrainType->canBeAiStart) return;

    int budget = difficulty;
    // Drawn before the budget is looked at, so a poor tract uses up the same draw. The walls are
    // not charged to the budget.
    const bool wantsWalls = general_.rnd.Value() < 0.5F;
    if (wantsWalls && budget >= kLeastDifficultyForWalls) {
        CreateWallsAndReplaceLowerValueWalls(faction, general_.content.thingTypes[kind::WoodWall]);
    }
    for (const ContentRow& row : FactionRecipe(terrainType->aiFaction))
        budget -= CreateContentThing(row, faction, budget);
    ShareXpToTractContent(faction, ShareForExperience(budget));
    RefreshOwnerAndTheAIValue(faction);
}

int Tract::DrawCount(const ContentRow& row) {
    // The odds are roughly in thousandths: 250 leaves the row out for 250 of 1001 values. A row
    // left out takes one draw, any other takes two.
    if (general_.rnd.Range(0, 1001) < row.oddsToNotAppear && !IsBossTract()) return 0;
    const CountRange range = IsBossTract() ? row.inBossTract : row.normal;
    return general_.rnd.Range(range.min, range.max + 1);
}

// Returns the value spent.
int Tract::CreateContentThing(const ContentRow& row, Player& player, int aiValueBudget) {
    if (aiValueBudget <= 0) return 0;
    const ThingType& type = general_.content.thingTypes[row.thingTypeId];
    int spent = 0;
    // With a budget of 100, a value of 40 and a drawn count of 3, two things are made and 80 is
    // returned. The count is drawn once, before the budget limits it.
    for (int left = DrawCount(row); left > 0 && spent + type.aiValue <= aiValueBudget; --left) {
        general_.factory.CreateThing(currentPos, type, *this, player);
        spent += type.aiValue;
    }
    return spent;
}

void Tract::CreateWallsAndReplaceLowerValueWalls(Player& player, const ThingType& wallType) {
    const ContentRow exactlyOne{wallType.id, {1, 1}, {1, 1}};
    for (WallPoint& wallPoint : wallPoints) {
        if (Thing* standing = wallPoint.thing.Get()) {
            // A wall of equal or higher value stays, whoever owns it, and takes no draw. A lesser
            // one must go first because its successor uses the same wall point.
            if (standing->thingType->aiValue >= wallType.aiValue) continue;
            DestroyForGood(*standing);
        }
        // The count is certain, but its draws are part of what a seed stands for.
        DrawCount(exactlyOne);
        general_.factory.CreateThing(currentPos, wallType, *this, player, {.wallPoint = &wallPoint});
    }
}

void Tract::CreateMonsterHuntMonster(Player& player) {
    if (!IsBossTract()) return;
    const MonsterHuntType* hunt = general_.selectedMonsterHuntType;
    if (!hunt || !hunt->thingType) {
        general_.log.Warning("No monster to hunt!!!");
        return;
    }
    Thing& boss = general_.factory.CreateThing(currentPos, *hunt->thingType, *this, player);
    boss.MakeBoss();
    // A match difficulty of 3000 gives 2 extra lives, anything below 2000 gives none, and 7000 or
    // more gives 5.
    boss.GetExtraLives(std::clamp(general_.difficulty / 1000 - 1, 0, kMostBossLives), boss.currentPos);
}

void Tract::PutEverybodyToSleep() {
    // This goes through the live list, so FallAsleep must not add or remove things in the tract.
    for (Thing* thing : things) {
        if (!thing->thingType->canBeAttacked) continue;
        thing->sleepingInitially = true;
        thing->FallAsleep(Thing::kUntilWoken);
    }
}

// Those whose next level is worth most come last.
std::vector<Thing*> Tract::UpgradableThings(const Player& player) const {
    std::vector<Thing*> found = PlayerThingsInTract(player);
    // Things without a next level must go before the sort, which dereferences it. The stable sort
    // keeps list order among equals, so ties do not depend on the sorting algorithm.
    std::erase_if(found, [](const Thing* thing) { return !thing->thingType->nextLevelThingType; });
    std::ranges::stable_sort(found, {},
                             [](const Thing* thing) { return thing->thingType->nextLevelThingType->aiValue; });
    return found;
}

// The gifts go to one thing until it levels up, so that a few veterans arise and not many half-trained recruits.
void Tract::ShareXpToTractContent(const Player& player, int aiValueBudget) {
    if (aiValueBudget < 1) return;
    std::vector<Thing*> pupils = UpgradableThings(player);
    for (; !pupils.empty() && aiValueBudget > 0; aiValueBudget -= kXpGiftPrice) {
        // Searching from the back finds the most valuable pupil already begun; if none is, the
        // last and most valuable starts.
        const auto started =
            std::find_if(pupils.rbegin(), pupils.rend(), [](const Thing* thing) { return thing->xp >= 1; });
        Thing* pupil = started != pupils.rend() ? *started : pupils.back();
        if (pupil->GainXp(kXpGift)) std::erase(pupils, pupil);
        // Levelling up may open a further level, so the list is built anew once it runs out. If it
        // stays empty, the loop ends and the rest of the budget is kept in unsharedAiValueBudget.
        if (pupils.empty()) pupils = UpgradableThings(player);
    }
    unsharedAiValueBudget = aiValueBudget;
    ++aiValueBudgetSharingRoundsDone;
}

void Tract::ShareExtraLivesToTractContent(const Player& player, int aiValueBudget) {
    std::vector<Thing*> worthy = PlayerThingsInTract(player);
    std::erase_if(worthy, [](const Thing* thing) {
        return !thing->thingType->canBeAttacked || thing->thingType->aiValue < kLeastAiValueForAnExtraLife;
    });
    const int price = general_.content.thingTypes[kind::ExtraLife].richnessValue;
    // The price must be strictly below the budget: at a price of 50, a budget of 100 buys one
    // life, not two. Each thing gets at most one, so the shrinking list ends the loop even at a
    // price of 0.
    for (; !worthy.empty() && price < aiValueBudget; aiValueBudget -= price) {
        Thing* lucky = PickDeterministic(worthy, general_.rnd);
        lucky->GetExtraLives(1, lucky->currentPos);
        std::erase(worthy, lucky);
    }
}

void Tract::RemoveHostiles(const Player& player) {
    for (Thing* thing : HostileToPlayerThings(player)) {
        if (!thing->thingType->isDummy) DestroyForGood(*thing);
    }
}

void Tract::RemoveWalls() {
    for (Thing* thing : std::vector(things)) {
        if (thing->thingType->isWall) DestroyForGood(*thing);
    }
}

void Tract::WipeOutEverything() {
    // Works on a copy, since destroying things can change the tract's list during the loop.
    for (Thing* thing : std::vector(things)) DestroyForGood(*thing);
}

}  // namespace tl
