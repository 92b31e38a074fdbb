#pragma once

#include <string>
#include <string_view>

#include "view/camera_moves.h"
#include "view/manage_cursors.h"
#include "view/manage_sound.h"
#include "view/pictures.h"
#include "view/style.h"
#include "view/tool_tip.h"

namespace tl {

class Engine;
class General;
class Log;
class ManageContent;
class SettingsStore;

// The canvas's sheets, from the bottom up. Each is as large as the screen and lets the pointer through.
struct CanvasLayers {
    explicit CanvasLayers(Canvas& canvas);

    Widget& hud;
    Widget& menus;
    Widget& adverts;
    Widget& overlays;
    Widget& toolTips;
};

// What everything that the player sees and hears has in common. It also carries the stored settings out to the screen.
class Stage : public MatchListener {
public:
    Stage(Engine& engine, SettingsStore& store, General& general);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() override;

    // After the match's step.
    void Update();

    const std::string& Phrase(std::string_view key) const;
    // What the match controller makes a new seed from.
    int DrawSeed();

    void OnSettingChanged(Setting setting) override;

    Engine& engine;
    Log& log;
    SettingsStore& store;
    ManageContent& content;
    General& general;

    Style style;
    CanvasLayers layers;
    Pictures pictures;
    ManageSound sound;
    ManageCursors cursors;
    CameraMoves cameraMoves;
    ToolTip toolTip;
};

}  // namespace tl
