/*
 * Shows short texts that rise and fade above a point of the map. The handlers decide whether the
 * player may see a gain or a refund, word it and pass it to Create. Update ages the labels, drops
 * the expired ones and adds the rest to the draw list, each with a wish that says how it makes
 * room for others.
 */
#include "view/flying_labels.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/manage_content.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/stage.h"
#include "view/view_frame.h"

namespace tl {
namespace {

constexpr int kDuration = 2000;
constexpr float kFadingTime = 400;
constexpr float kRisePerMillisecond = 0.3F / 1000;
// In map units: it is added to a thing's position before MapToWorld converts the sum.
constexpr V2Int kAbove{0, 500};

}  // namespace

void FlyingLabels::Update(const ViewFrame& frame) {
    // Ageing comes before the distance and visibility checks, so labels expire on time while
    // nobody can read them and do not pile up for the camera's return.
    for (FlyingLabel& label : labels_) label.age += frame.dTime;
    std::erase_if(labels_, [](const FlyingLabel& label) { return label.age >= kDuration; });
    if (frame.cameraDistance > kFurthestReadingDistance) return;

    for (const FlyingLabel& label : labels_) {
        if (!frame.visibleRect.Contains(label.point)) continue;
        // Full until the last 400 ms: at an age of 1800 there are 200 left, which gives 0.5.
        const float opacity = std::min(1.0F, static_cast<float>(kDuration - label.age) / kFadingTime);
        const TextStyle style{.size = 30 * frame.TextScale(),
                              .color = label.color.Faded(opacity),
                              .bold = true,
                              .align = anchor::kBottom,
                              .outline = 2 * frame.TextScale(),
                              .outlineColor = Color::Rgb(0x1B1530, opacity)};
        // Worked out from the age and not added up, so the frame rate does not matter; a label
        // climbs just under 0.6 in its life.
        const Vec2 rise{0, kRisePerMillisecond * static_cast<float>(label.age)};
        // The older keep their places, and a number rising into a name or a bubble steps aside or above it.
        const LabelWish wish{.rank = label_rank::FlyingNumber,
                             .serial = label.serial,
                             .box = AreaAroundPoint(stage_.engine.canvas.TextFonts(), label.text, style),
                             .glides = true};
        frame.world.AddLabelText(label.text, style, MapToWorld(label.point) + kBodyLift + rise, {layer::Labels}, wish);
    }
}

void FlyingLabels::OnResourceGained(const Thing& at, const Player& player, int resourceId, int amount, Income income) {
    const bool isSpoils = income == Income::Theft || income == Income::Loot;
    // Theft and loot are shown to the locally controlled player alone, even from a hidden tract.
    // For other income the visible tract decides, whoever the player is.
    if (isSpoils ? &player != stage_.general.locallyControlledPlayer : !at.tract->isVisible) return;
    Create(income == Income::Altar ? at.currentPos + kAbove : at.currentPos, fmt::format("+{}", amount),
           Color::Rgb(stage_.content.resourceTypes[resourceId].color));
}

void FlyingLabels::OnAltarGaveXp(const Thing& altar, int amount) {
    if (!altar.tract->isVisible) return;
    Random& random = stage_.engine.random;
    // With kAbove added, the label starts up to 300 to either side and about 100 to 900 above the
    // altar, so gains in quick succession seldom cover one another.
    const V2Int scatter{random.Range(-300, 300), random.Range(-400, 400)};
    Create(altar.currentPos + kAbove + scatter, fmt::format("+{}", amount), kWhite);
}

void FlyingLabels::OnThingDeconstructed(const Thing& thing, const ResourceAmounts& refund) {
    std::string text;
    for (const ResourceType& resource : stage_.content.resourceTypes) {
        // Resources that gave nothing back are left out; the others follow in the order of the
        // content's list.
        if (refund[resource.id] != 0) text += fmt::format("{}: {} ", resource.name, refund[resource.id]);
    }
    if (thing.tract->isVisible) Create(thing.currentPos + kAbove, std::move(text), kWhite);
}

}  // namespace tl
