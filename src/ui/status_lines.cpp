/*
 * Builds two panels whose figures are callbacks over the stage, so they come from the match's
 * present state and are not stored here. The counters of the resource bar share one shape, and the
 * stocks fill it with an icon, a name and an amount found by resource id. The info lines rewrite
 * their labels in per-frame callbacks. These callbacks hold the stage by reference, so it must
 * outlive both panels.
 */
#include "ui/status_lines.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "content/manage_content.h"
#include "core/general.h"
#include "core/statistics.h"
#include "engine/engine.h"
#include "ui/hud_parts.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

// Reads the pointer anew at each call, so the callbacks follow a change of the controlled player.
// It must be set by then.
const Player& You(const Stage& stage) {
    return *stage.general.locallyControlledPlayer;
}

// Wide enough for the usual figures, so that the bar keeps still as they change.
Panel Counter(Stage& stage, const char* name, Sprite icon, float figureWidth, Text toolTip,
              std::function<int()> count) {
    // A count below zero shows as 0.
    const auto figure = [count = std::move(count)] { return std::to_string(std::max(0, count())); };
    return Row()
        .Named(name)
        .Gap(6)
        .BlockPointer()
        .EachFrame(stage.toolTip.OnHover(std::move(toolTip)))
        .With(Image(icon).Size(44, 44), Label(figure).Named("Text").FontSize(30).MinSize(figureWidth, 0));
}

// One id indexes the icons, the resource types and the player's stocks, so all three must keep the
// same order.
Panel Stock(Stage& stage, const char* name, int resourceId) {
    return Counter(
        stage, name, stage.pictures.resourceIcons[resourceId], 76,
        [&stage, resourceId] { return stage.content.resourceTypes[resourceId].name; },
        [&stage, resourceId] { return You(stage).resources[resourceId]; });
}

int CountWorkers(const Stage& stage) {
    int workers = 0;
    for (const ThingType& type : stage.content.thingTypes) {
        if (type.isWorker) workers += You(stage).thingsOfType[type.id];
    }
    return workers;
}

// The player's own list is empty until the match's first step.
int CountTracts(const Stage& stage) {
    // Compares addresses: a tract counts when its owner is the very player object that You
    // returns.
    return static_cast<int>(std::ranges::count(stage.general.tracts.All(), &You(stage), &Tract::owner));
}

bool HasComeAcrossGold(const Player& player) {
    // Either sign is enough: 50 harvested and all spent keeps the counter in view, and so does a
    // stock of 50 that was never harvested.
    return player.resourcesHarvestedEver[resource::Gold] > 0 || player.resources[resource::Gold] > 0;
}

std::string PlayerInfo(const General& general) {
    std::string text;
    if (general.isNetworkGame) {
        for (const Player* player : general.players) {
            // The local player is listed in any case, the others only if they can discover.
            if (player != general.locallyControlledPlayer && !player->canDiscover) continue;
            text += fmt::format("p{}: {}\n", player->id, CalculateScoreCurrentInGame(general.content, *player));
        }
        text += fmt::format("Gs/Ls: {}\n", general.gameStepsPerLockstep.value_or(1));
    }
    if (general.developer.runPlayerScripts) text += "Playerscripts\n";
    if (general.developer.debugShowAIs) text += "AI PLAYERS VISIBLE\n";
    if (general.developer.ignoreLossCondition) text += "Nodefeat\n";
    return text;
}

Label InfoLine(const char* name) {
    return Label().Named(name).FontSize(kSmallText);
}

}  // namespace

Panel ResourceBar(Stage& stage) {
    const Pictures& pictures = stage.pictures;
    return Row()
        .Named("Resources")
        .Background(stage.style.hudPanel)
        .Padding(20, 12)
        .Gap(14)
        .With(Stock(stage, "Wood", resource::Wood), Stock(stage, "Food", resource::Food),
              Stock(stage, "Gold", resource::Gold).VisibleWhen([&stage] { return HasComeAcrossGold(You(stage)); }),
              Counter(stage, "Workers", pictures.Named("ui/icon_workers"), 42, Text::Phrase("other_number_of_workers"),
                      [&stage] { return CountWorkers(stage); }),
              Counter(stage, "Tracts", pictures.Named("ui/icon_tracts"), 24, Text::Phrase("other_number_of_tracts"),
                      [&stage] { return CountTracts(stage); }));
}

Panel InfoLines(Stage& stage) {
    // The average lives in the lambda between frames, hence mutable. One frame at 30 a second
    // moves it from 60 to 59.4, shown as 59, so a single slow frame hardly stirs the figure.
    const auto frameRate = [&stage, visibleFps = 60.0F](Label& label) mutable {
        label.visible = stage.general.developer.debugMode;
        const float frameTime = stage.engine.time.DeltaSeconds();
        // A frame time of 0 would divide by zero, so the old text stays for that frame.
        if (!label.visible || frameTime == 0) return;
        visibleFps = std::lerp(visibleFps, 1 / frameTime, 0.02F);
        label.text = fmt::format("Fps: {}", std::lrint(visibleFps));
    };
    return Column().With(
        InfoLine("GeneralInfo").EachFrame(frameRate),
        InfoLine("PlayerInfo").EachFrame([&stage](Label& label) { label.text = PlayerInfo(stage.general); }));
}

}  // namespace tl
