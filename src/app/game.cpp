#include "app/game.h"

#include "app/layers.h"
#include "platform/worker.h"

namespace tl {

Game::Game(const Platform& platform)
    : engine(platform),
      store(platform.dataFolder, platform.log, platform.worker),
      content(platform.log, platform.clock, platform.assets, store),
      general(content, store, platform.log),
      analytics(platform, general),
      stage(engine, store, general),
      startUp_(stage) {}

Game::~Game() = default;

void Game::Run() {
    engine.Run([this] { Update(); });
    store.Finish();
    analytics.QuitApplication();
    engine.platform.worker.Finish();  // it writes the analytics lines too, the quit's last
}

void Game::Update() {
    if (layers) {
        layers->Update();
    } else if (startUp_.Step()) {
        layers = std::make_unique<Layers>(stage, analytics);
    }
    // A slider saves at each step of a drag, and only where it ends needs to reach the disk.
    if (!engine.canvas.IsDragging()) store.WriteSaved();
}

}  // namespace tl
