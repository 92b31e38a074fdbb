#include "ads/stand_in_video_panel.h"

#include <cmath>

#include "engine/engine.h"
#include "view/stage.h"
#include "view/window_widgets.h"

namespace tl {
namespace {

constexpr Vec2 kBarSize{640, 22};
constexpr Color kLightsDown = Style::kShade.WithAlpha(0.88F);

}  // namespace

StandInVideoPanel::StandInVideoPanel(Stage& stage, std::string rewardedPositionId)
    : stage_(stage), rewardedPositionId_(std::move(rewardedPositionId)) {
    const Theme& theme = stage.engine.canvas.theme;
    auto screen = Column()
                      .Background(stage.style.inset)
                      .Padding(32)
                      .Gap(kMenuGap)
                      .With(Image(stage.pictures.Named("ui/icon_video")).Size(128, 128),
                            Label(Text::Phrase("stand_in_text")).FontSize(28).Centred());
    auto progress =
        Column().Gap(8).With(Stack()
                                 .Size(kBarSize.x, kBarSize.y)
                                 .Background(theme.track)
                                 .With(Stack().As(played_).At(anchor::kLeft).FillHeight().Background(theme.trackFill)),
                             Label(Text::Phrase("stand_in_wait")).Centred().Tint(Style::kFaint));

    stage.layers.adverts.Add(
        Stack()
            .Named("StandInVideo")
            .As(shade_)
            .Modal()
            .Fill()
            .Background(kLightsDown)
            .Hidden()
            .With(Window(stage, Text::Phrase("stand_in_title"), 720, std::move(screen), std::move(progress))));
    stage.engine.platform.java.videoStandIn = this;
}

StandInVideoPanel::~StandInVideoPanel() {
    stage_.engine.platform.java.videoStandIn = nullptr;
    stage_.engine.scheduler.Cancel(playing_);
}

// The shade's visibility is the only record of a running video.
bool StandInVideoPanel::IsPlaying() const {
    return shade_->visible;
}

void StandInVideoPanel::Play(std::function<void()> ended) {
    shade_->visible = true;
    // The fill starts as wide as the bar is high, 22, and not at zero. Halfway through it is 331
    // wide, and at the end 640.
    played_->width = kBarSize.y;
    playing_ = stage_.engine.scheduler.Tween(kSeconds, [this, ended = std::move(ended)](float progress) {
        played_->width = std::lerp(kBarSize.y, kBarSize.x, progress);
        if (progress < 1) return;
        // The shade is hidden first, so the callback already finds IsPlaying false.
        shade_->visible = false;
        ended();
    });
}

}  // namespace tl
