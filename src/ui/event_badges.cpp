/*
 * Puts up a button for an attack far from the camera and takes it down when it is pressed, has
 * been looked at or has grown old. The attacked point serves as the key: there is at most one
 * badge for a point, and Remove finds it by that. The widgets live in group_ while eventBadges_
 * holds pointers to them, so the two have to be emptied together.
 */
#include "ui/event_badges.h"

#include <algorithm>

#include "core/general.h"
#include "ui/hud_parts.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr float kNearEnoughToNotice = 7;  // world units
// Measured on the match clock, levelDuration, like the time in view.
constexpr int kLifetime = 60000;
constexpr int kRemoveByRectTimerMax = 2000;
constexpr float kBadgeHeight = 58;

}  // namespace

EventBadges::EventBadges(Stage& stage, Widget& parent)
    : stage_(stage), group_(parent.Add(Stack().Named("EventBadgesGroup"))) {}

void EventBadges::OnTractAttacked(const Tract& tract) {
    // Further attacks on the same point neither add a badge nor lengthen the life of the one
    // there.
    if (EventBadgeOfTypeForPointExists(tract.currentPos)) return;
    if (stage_.cameraMoves.DistanceFromV2Point(tract.currentPos) > kNearEnoughToNotice) {
        CreateEventBadge(tract.currentPos);
    }
}

bool EventBadges::EventBadgeOfTypeForPointExists(V2Int point) const {
    return std::ranges::count(eventBadges_, point, &EventBadge::eventPos) > 0;
}

void EventBadges::CreateEventBadge(V2Int eventPos) {
    const int row = FirstFreeRow();
    // A row takes 58 + 8 = 66 units, so row 2 starts 132 below the top.
    Widget& widget = group_.Add(Button()
                                    .Named("EventBadge")
                                    .Skinned(stage_.style.dangerButton)
                                    .Height(kBadgeHeight)
                                    .Padding(14, 0, 24, 4)
                                    .Floating()
                                    .At(anchor::kTopLeft, {0, static_cast<float>(row) * (kBadgeHeight + kHudGap)})
                                    .OnClick([this, eventPos] {
                                        // The click remembers the point and not an index, which
                                        // would shift when another badge is erased.
                                        stage_.cameraMoves.ToV2Int(eventPos);
                                        Remove(eventPos);
                                    })
                                    .With(Row().Gap(8).With(Image(stage_.pictures.Named("ui/icon_alert")).Size(40, 40),
                                                            Label(Text::Phrase("other_attack_badge")).Bold())));
    eventBadges_.push_back({eventPos, row, stage_.general.levelDuration + kLifetime, 0, &widget});
    stage_.sound.PlaySound(stage_.sound.underAttack);
}

// Each keeps its place, so that none slips away from under a finger.
int EventBadges::FirstFreeRow() const {
    // Takes the lowest gap: with rows 0 and 2 in use the answer is 1.
    int row = 0;
    while (std::ranges::count(eventBadges_, row, &EventBadge::row) > 0) ++row;
    return row;
}

void EventBadges::Update() {
    const General& general = stage_.general;
    const CameraMoves& camera = stage_.cameraMoves;
    // Runs backwards because Remove erases from the vector. Only badges already visited move down,
    // so none is skipped.
    for (std::size_t i = eventBadges_.size(); i-- > 0;) {
        EventBadge& badge = eventBadges_[i];
        // With the camera further out than this the time in view stands still; it neither grows
        // nor resets.
        if (camera.CameraDistance() < CameraMoves::kCameraDistanceMaxWherePeopleNoticeAttacks) {
            const bool isInView = camera.VisibleRectWorldSmall().Contains(badge.eventPos);
            // The look must be unbroken: after 1500 in view, one step out of it starts again from
            // 0.
            badge.timeInView = isInView ? badge.timeInView + general.dTime : 0;
        }
        if (badge.autoRemoveTime < general.levelDuration || badge.timeInView >= kRemoveByRectTimerMax)
            Remove(badge.eventPos);
    }
}

void EventBadges::Remove(V2Int eventPos) {
    // The result is used without a test for the end, so the point must belong to a badge that
    // exists.
    const auto badge = std::ranges::find(eventBadges_, eventPos, &EventBadge::eventPos);
    // The widget goes first, while the entry that points to it is still there.
    badge->widget->Remove();
    eventBadges_.erase(badge);
}

void EventBadges::OnMatchClearing() {
    group_.RemoveChildren();
    eventBadges_.clear();
}

}  // namespace tl
