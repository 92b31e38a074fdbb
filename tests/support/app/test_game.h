#pragma once

#include <optional>
#include <string>

#include "app/game.h"
#include "app/layers.h"
#include "support/engine/baked_platform.h"
#include "support/engine/ui_driver.h"
#include "support/simulation/test_match.h"

namespace tl {

struct Launch {
    std::optional<Resolution> offscreenSize;  // for screenshots; the suite's name must then contain "OnScreen"
    const MemoryFiles* dataFolder = nullptr;  // of an earlier run, to start from a copy of it
    std::string locale = "en";
};

// The machine and the game on it; a base class, so that both are there before the driver.
struct GameOnMachine {
    explicit GameOnMachine(const Launch& launch);

    BakedPlatform platform;
    Game game;
};

// The whole game with the baked assets, just after its start-up, worked by injected input.
struct TestGame : GameOnMachine, UiDriver {
    explicit TestGame(const Launch& launch = {});

    // Straight into a running match, past the menus and the briefing.
    void StartMatch(const MatchOptions& options = {});
    Thing& Spawn(int kindId, int slotId, V2Int position);

    Player& You() { return *general.locallyControlledPlayer; }
    Tract& Home() { return *You().startTract; }
    V2Int AtHome(int dx = 0, int dy = 0) { return Home().currentPos + V2Int{dx, dy}; }
    Vec2 PixelOf(V2Int point) const;

    General& general = game.general;
    ManageContent& content = game.content;
    Stage& stage = game.stage;
    Layers& layers = FinishStartUp();

private:
    Layers& FinishStartUp();
};

}  // namespace tl
