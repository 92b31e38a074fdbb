#include "support/saves/fuzz_seeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "net/nrbf/nrbf.h"
#include "support/saves/saved_match.h"

namespace tl {
namespace {

// Long enough for the workers to gather and the first fights to start, short enough to keep the files small, which the
// fuzzer reads and plays many times a second.
constexpr int kSwing = 30000;
constexpr int kFrame = 50;

void PlayInFullSwing(SavedMatch& match, const MatchOptions& options) {
    match.Start(options);
    match.general.GrantReward(ResourceReward{resource::Gold, 5000});
    match.general.GrantReward(ThingReward{kind::Archer, 3, match.AtHome()});
    match.Play(kSwing, kFrame);
}

// Walled in and under attack, with towers that burn and poison, soldiers in control groups, a worker sent to a tree,
// and saved in the step in which a guard levels up.
void Besiege(SavedMatch& match) {
    General& general = match.general;
    Tract& home = match.Home();
    home.CreateWallsAndReplaceLowerValueWalls(match.You(), general.content.thingTypes[kind::WoodWall]);
    match.Spawn(kind::FireTower, slot::You, match.AtHome(-1000, 1500));
    match.Spawn(kind::PoisonTower, slot::You, match.AtHome(1000, 1500));
    for (const int dx : {-600, 0, 600}) match.Spawn(kind::Knight, slot::Bandits, match.AtHome(dx, 1800));

    const Thing& worker = match.Spawn(kind::Worker, slot::You, match.AtHome(0, -1000));
    const Thing& tree = match.Spawn(kind::Tree, slot::Monsters, match.AtHome(0, -2500));
    match.Select({&worker});
    general.AddOrderRightClickAThing(tree, match.You());
    match.Turn();
    match.RunUntil([&] {
        return std::ranges::any_of(general.allThings, [](const Thing* thing) { return thing->burn.duration > 0; }) &&
               std::ranges::any_of(general.allThings, [](const Thing* thing) { return thing->poison.duration > 0; });
    });

    std::vector<ThingHandle> soldiers;
    for (const Thing* thing : match.You().things) {
        if (thing->thingType->canAttack && thing->thingType->isMobile) soldiers.push_back(thing->handle);
    }
    match.onlooker.view.controlGroups[1] = soldiers;
    match.onlooker.view.controlGroups[2] = {soldiers.begin(), soldiers.begin() + std::ssize(soldiers) / 2};
    Thing& recruit = match.Spawn(kind::Guard, slot::You, match.AtHome(0, 500));
    recruit.GainXp(recruit.xpMax);
}

// As a file written before the catalogue grew: its lists by kind are shorter.
std::string FromASmallerCatalogue(GameState state) {
    for (PlayerData& player : state.playerDatas) {
        const std::size_t kinds = player.thingTypeHasBeenBuilt.size() / 2;
        for (auto* list :
             {&player.thingTypeHasBeenBuilt, &player.thingsOfTypeCreatedEver, &player.thingsOfTypeFraggedEver})
            list->resize(kinds);
    }
    return nrbf::Write(std::move(state));
}

// As a file of the first versions, which kept neither the leaders nor the built kinds, and noted a spawn that had
// fallen in the step of the save as none.
std::string FromTheFirstVersions(GameState state) {
    for (PlayerData& player : state.playerDatas) {
        player.raceId = kNoId;
        player.thingTypeHasBeenBuilt.clear();
    }
    const auto spawner = std::ranges::find_if(state.thingDatas, std::not_fn(&std::vector<int>::empty),
                                              &ThingData::noTargetSpawnedThingsIds);
    if (spawner != state.thingDatas.end()) spawner->noTargetSpawnedThingsIds.push_back(kNoId);
    return nrbf::Write(std::move(state));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeFuzzSeeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    const auto add = [&](std::string_view name, std::string_view suffix, std::string bytes) {
        seeds.emplace_back(fmt::format("{}{}", name, suffix), std::move(bytes));
    };
    const std::vector<std::pair<std::string_view, MatchOptions>> matches{
        {"monster-hunt", {.mapSize = 2, .gameMode = mode::MonsterHunt}},
        {"imperial-conflict", {.mapSize = 2, .gameMode = mode::ImperialConflict, .activePlayers = 2}},
    };
    for (const auto& [name, options] : matches) {
        SavedMatch match;
        PlayInFullSwing(match, options);
        add(name, kSaveSuffix, match.SaveFile());
        add(name, kReplaySuffix, match.ReplayFile());
        if (options.gameMode != mode::MonsterHunt) continue;

        // Saved as the countdown to victory runs.
        const auto boss = std::ranges::find(match.general.allThings, true, &Thing::isBoss);
        (*boss)->DestroySimple(nullptr, true);
        add("monster-hunt-won", kSaveSuffix, match.SaveFile());
    }

    SavedMatch besieged;
    PlayInFullSwing(besieged, {.mapSize = 2, .activePlayers = 2});
    Besiege(besieged);
    add("besieged", kSaveSuffix, besieged.SaveFile());
    add("from-a-smaller-catalogue", kSaveSuffix, FromASmallerCatalogue(besieged.State()));
    add("from-the-first-versions", kSaveSuffix, FromTheFirstVersions(besieged.State()));
    return seeds;
}

}  // namespace tl
