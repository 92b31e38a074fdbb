/*
 * Plays the opening film frame by frame into an image, with music beside it. The end of the film
 * and the skip button take the same route through CloseIntroVideo, and the switch of screens then
 * calls Closed, which stops both.
 */
#include "menus/intro_video.h"

#include <utility>

#include "engine/engine.h"
#include "menus/main_menu_buttons.h"
#include "platform/video_player.h"
#include "view/stage.h"
#include "view/window_widgets.h"

namespace tl {
namespace {

constexpr std::string_view kFilm = "video/intro";

}  // namespace

IntroVideo::IntroVideo(MainMenuButtons& menus) : MenuScreen(menus, "IntroMenu") {
    root_.Add(Image().As(picture_).Named("IntroVideo").Fill().Cover().Background(kBlack));
    root_.Add(MenuButton(Text::Phrase("menus_skip"), [this] { menus_.CloseIntroVideo(); })
                  .Named("CloseIntroVideoButton")
                  .Hotkey(Key::Escape)
                  .Hotkey(Key::Space)
                  .At(anchor::kBottomRight, {-32, -32}));
}

void IntroVideo::Open() {
    Show();
    stage_.engine.platform.video.Play(kFilm, [this] { menus_.CloseIntroVideo(); });
    // If the film has already ended inside Play, Closed has run and nothing would stop a tune
    // begun now.
    if (IsShown()) tune_ = stage_.sound.PlayMusic(stage_.sound.introTune, Loop::No);
}

void IntroVideo::Update() {
    Engine& engine = stage_.engine;
    // Without a new frame the picture keeps its last one.
    if (std::optional<Pixmap> frame = engine.platform.video.Advance(engine.time.DeltaSeconds())) {
        picture_->sprite = engine.sprites.Put(kFilm, std::move(*frame));
    }
}

void IntroVideo::Closed() {
    stage_.engine.platform.video.Stop();
    stage_.engine.platform.audio.Stop(tune_);
}

}  // namespace tl
