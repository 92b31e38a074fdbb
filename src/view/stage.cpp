/*
 * Builds what the sights and sounds of the game share and ties it to the engine and the match. The
 * constructor makes the parts, then hooks them into the canvas and the match's listeners. Update
 * steps the camera, the sound and the tool tip, and OnSettingChanged hands display settings on to
 * the screen and the canvas.
 */
#include "view/stage.h"

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/screen.h"

namespace tl {
namespace {

Widget& AddLayer(Canvas& canvas, const char* name) {
    return canvas.Add(Stack().Named(name).Fill());
}

}  // namespace

// The order of the members in the struct, not of this list, decides which layer is added first and
// so lies lowest.
CanvasLayers::CanvasLayers(Canvas& canvas)
    : hud(AddLayer(canvas, "Hud")),
      menus(AddLayer(canvas, "Menus")),
      adverts(AddLayer(canvas, "Adverts")),
      overlays(AddLayer(canvas, "Overlays")),
      toolTips(AddLayer(canvas, "ToolTips")) {}

// The parts are made in the order of their declaration: the tool tip takes the layers and the
// style, so both must stand before it.
Stage::Stage(Engine& engine, SettingsStore& store, General& general)
    : engine(engine),
      log(general.log),
      store(store),
      content(general.content),
      general(general),
      style(engine.sprites, engine.canvas.theme),
      layers(engine.canvas),
      pictures(engine.sprites, content, log),
      sound(engine, general),
      cursors(engine.platform.screen),
      cameraMoves(engine, general, cursors),
      toolTip(engine.canvas, layers.toolTips, style) {
    engine.canvas.translate = [this](std::string_view key) { return Phrase(key); };
    engine.canvas.theme.onClick = [this] { sound.PlaySound(sound.clickSound); };
    general.listener.Add(*this);
    general.listener.Add(sound);
    general.listener.Add(cameraMoves);
}

Stage::~Stage() {
    // This body runs before the members are destroyed, so the listeners are gone from the list
    // while they still exist.
    general.listener.Remove(cameraMoves);
    general.listener.Remove(sound);
    general.listener.Remove(*this);
}

void Stage::Update() {
    cameraMoves.Update();
    sound.Update();
    toolTip.Update();
}

const std::string& Stage::Phrase(std::string_view key) const {
    return content.Text(key);
}

int Stage::DrawSeed() {
    return engine.random.Range(General::kSeedDrawMin, General::kSeedDrawLimit);
}

void Stage::OnSettingChanged(Setting setting) {
    const Settings& settings = general.settings;
    Screen& screen = engine.platform.screen;
    if (setting == Setting::FullScreen) screen.SetFullScreen(settings.fullScreenSetting);
    // Without a stored resolution the screen is left as it is.
    if (setting == Setting::Resolution && settings.resolution) screen.SetResolution(*settings.resolution);
    if (setting == Setting::UIScale) engine.canvas.uiScale = settings.uiScale;
}

}  // namespace tl
