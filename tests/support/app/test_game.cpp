/*
 * Builds the game on its test machine, runs frames until the start-up is done, and passes matches,
 * things and map points on to the simulation helpers and the camera.
 */
#include "support/app/test_game.h"

#include "view/map_space.h"

namespace tl {
namespace {

// Called while the game member is being initialised, so the folder and the locale are in place
// before the game is constructed.
Platform Prepared(BakedPlatform& platform, const Launch& launch) {
    if (launch.dataFolder) platform.dataFolder = *launch.dataFolder;
    platform.system.locale = launch.locale;
    return platform.Bundle();
}

}  // namespace

GameOnMachine::GameOnMachine(const Launch& launch) : platform(launch.offscreenSize), game(Prepared(platform, launch)) {}

TestGame::TestGame(const Launch& launch)
    : GameOnMachine(launch), UiDriver(platform, game.engine, [this] { game.Update(); }) {}

Layers& TestGame::FinishStartUp() {
    while (!game.AppInitializationDone()) Frames();
    return *game.layers;
}

void TestGame::StartMatch(const MatchOptions& options) {
    tl::StartMatch(general, options);
    Frames();
}

Thing& TestGame::Spawn(int kindId, int slotId, V2Int position) {
    return tl::Spawn(general, kindId, slotId, position);
}

Vec2 TestGame::PixelOf(V2Int point) const {
    return game.engine.camera.WorldToScreen(MapToWorld(point));
}

}  // namespace tl
