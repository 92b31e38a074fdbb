/*
 * Keeps one sign per tract and acts only when the tract's visibility differs from what the last
 * update saw. A new badge then looks after itself: its callbacks read owner, strength, place and
 * size from the tract and the camera. A click removes the badge but leaves the remembered
 * visibility, so updates bring it back only after the tract has gone out of sight and returned.
 * The callbacks hold the tract by reference, so badges must go before the tracts do.
 */
#include "ui/tract_badges.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "ui/hud_parts.h"
#include "view/colors.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

// From the tract's centre to the badge's bottom right corner. It hangs over the rim into the sky between the tracts,
// and so covers neither a bridge nor a fight at a gate.
constexpr V2Int kBadgeLocation{-1300, 2900};
// The margin around the canvas within which a badge still counts as in view. Its place is its
// bottom right corner, so with that corner 200 units past the right edge its body can still reach
// in.
constexpr float kWidestBadge = 300;
constexpr float kNarrowestTractForWords = 400;  // in canvas units; from further off the figure stands alone
// Lower than the limit for words: from 400 down to 300 the badge shows only its figure but at full
// size, and below 300 it shrinks.
constexpr float kNarrowestTractForFullSize = 300;

// Close up it lets the fighting show through.
float BackOpacity(float cameraDistance) {
    // 1.5 * 5 - 1 = 6.5. At the default distance of 5 the share is 0.77 and the opacity 0.59; at
    // the nearest distance, 1, the square is about 0.02 and the lower limit of 0.1 holds.
    constexpr float kFullAt = 1.5F * CameraMoves::kDefaultCameraDistance - CameraMoves::kCameraDistanceMin;
    const float share = cameraDistance / kFullAt;
    return std::clamp(share * share, 0.1F, 0.92F);
}

// Red and purple would sink into the dark back.
TextStyle TitleStyle(Color color) {
    // A weighted brightness: pure red gives 0.3 and gets a white outline, pure green gives 0.6 and
    // gets a black one.
    const bool isDark = 0.3F * color.r + 0.6F * color.g + 0.1F * color.b < 0.4F;
    return {.color = color, .bold = true, .outline = 2, .outlineColor = isDark ? kWhite : kBlack};
}

}  // namespace

TractBadges::TractBadges(Stage& stage, Widget& layer)
    : stage_(stage), group_(layer.Add(Stack().Named("WorldCanvas").Fill())) {}

void TractBadges::Update() {
    for (const Tract* tract : stage_.general.tracts) {
        // Stores the new state and compares the old one in a single step. A tract met for the
        // first time starts as unseen, so one already in sight gets its badge at once.
        if (std::exchange(signs_[tract->id].tractWasVisible, tract->isVisible) == tract->isVisible) continue;
        if (tract->isVisible) {
            CreateTractBadge(*tract);
        } else {
            Destroy(*tract);
        }
    }
}

void TractBadges::CreateTractBadge(const Tract& tract) {
    // A reference into the map, so that the assignment below is kept there.
    Widget*& badge = signs_[tract.id].badge;
    if (!badge) badge = &group_.Add(Badge(tract));
}

void TractBadges::Destroy(const Tract& tract) {
    // The pointer is cleared before the widget goes, so none is left dangling and a second call
    // does nothing.
    if (Widget* badge = std::exchange(signs_[tract.id].badge, nullptr)) badge->Remove();
}

void TractBadges::OnMatchClearing() {
    // Widgets and signs go together, since the signs point at the widgets. The next update treats
    // each tract as new.
    group_.RemoveChildren();
    signs_.clear();
}

Button TractBadges::Badge(const Tract& tract) {
    const auto icon = [this, &tract](Image& image) { image.sprite = stage_.pictures.factionIcons[tract.owner->id]; };
    const auto title = [this, &tract](Label& label) {
        label.text = Title(tract);
        label.Style(TitleStyle(kPlayerColors[tract.owner->id].text));
    };
    auto words = Column()
                     .VisibleWhen([this] { return TractWidth() >= kNarrowestTractForWords; })
                     .With(Label().Named("Title").EachFrame(title),
                           Label([this, &tract] { return Strength(tract); }).Named("Text").FontSize(kSmallText));
    auto figure =
        Label([&tract] { return std::to_string(tract.ownerCombinedAIValue); }).Bold().FontSize(34).VisibleWhen([this] {
            // The exact opposite of the condition for the words, so one of the two is always shown
            // and never both.
            return TractWidth() < kNarrowestTractForWords;
        });
    return Button()
        .Named(fmt::format("TractBadge{}", tract.id))
        .Tagged("TractBadge")
        .KeepWorldLabelsOff()
        .Bare()
        .At(anchor::kTopLeft)
        .Pivot(anchor::kBottomRight)
        .Padding(16, 10, 22, 12)
        .EachFrame([this, &tract](Button& badge) { RefreshVisibility(badge, tract); })
        .OnClick([this, &tract] { Destroy(tract); })
        .With(Row().Gap(10).With(Image().Size(56, 56).EachFrame(icon), std::move(words), std::move(figure)));
}

float TractBadges::TractWidth() const {
    // Taking the difference of two mapped points cancels the camera's position and leaves the
    // effect of the zoom.
    return MapToCanvas(stage_, {kTractSizeInNodes, 0}).x - MapToCanvas(stage_, {}).x;
}

// From afar it shrinks with its tract, so that it never covers the neighbours.
void TractBadges::RefreshVisibility(Button& badge, const Tract& tract) const {
    const Vec2 place = MapToCanvas(stage_, tract.currentPos + kBadgeLocation);
    const Rect canvas = Rect::At({}, stage_.engine.canvas.Size());
    // The player's own tracts show no badge. The owner is checked anew each time, so a badge hides
    // or appears when the tract changes hands.
    badge.visible = tract.owner != stage_.general.locallyControlledPlayer && canvas.Grown(kWidestBadge).Contains(place);
    if (!badge.visible) return;

    badge.offset = place;
    // A tract 150 units wide gives half size.
    badge.scale = std::min(1.0F, TractWidth() / kNarrowestTractForFullSize);
    badge.background = stage_.style.hudPanel;
    badge.background.tint = kWhite.WithAlpha(BackOpacity(stage_.cameraMoves.CameraDistance()));
}

// In a network match each peer is "You" to itself.
std::string TractBadges::Title(const Tract& tract) const {
    const General& general = stage_.general;
    if (!general.isNetworkGame) return tract.owner->playerType->name;
    return stage_.content.playerTypes[tract.owner == general.locallyControlledPlayer ? slot::You : slot::Invaders].name;
}

std::string TractBadges::Strength(const Tract& tract) const {
    if (tract.ownerCombinedAIValue == 0) return stage_.Phrase("other_not_guarded");
    return fmt::format("{}: {}", stage_.Phrase("other_strength"), tract.ownerCombinedAIValue);
}

}  // namespace tl
