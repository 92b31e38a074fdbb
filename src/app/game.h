#pragma once

#include <memory>

#include "app/start_up.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "menus/manage_analytics.h"
#include "platform/settings_store.h"
#include "view/stage.h"

namespace tl {

class Layers;

// The whole game on one platform. Several can run side by side.
class Game {
public:
    explicit Game(const Platform& platform);
    ~Game();

    // Until the player quits.
    void Run();
    // The game's share of a frame, between the engine's beginning and end.
    void Update();

    bool AppInitializationDone() const { return layers != nullptr; }

    Engine engine;
    SettingsStore store;
    ManageContent content;
    General general;
    ManageAnalytics analytics;
    Stage stage;
    std::unique_ptr<Layers> layers;  // once the start-up is over

private:
    StartUp startUp_;
};

}  // namespace tl
