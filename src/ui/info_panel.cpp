/*
 * Shows the first selected thing in detail, with a line that sums up the whole selection. Refresh
 * runs each frame and compares that thing with lastThingToShowStatsFor_; only a different one gets
 * its portrait and rows built anew. In between, the labels fetch their own text through the same
 * handle. They dereference it, and so count on Refresh hiding the panel while it is empty.
 */
#include "ui/info_panel.h"

#include <fmt/core.h>

#include "content/thing_type.h"
#include "core/general.h"
#include "things/thing.h"
#include "ui/hud_parts.h"
#include "ui/selection.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kPanelWidth = 490;
constexpr float kPortraitSize = 72;
constexpr float kIconSize = 26;

Sprite IconOf(StatsRow row, const ThingType& type, const Pictures& pictures) {
    switch (row) {
        case StatsRow::Health: return pictures.iconHp;
        case StatsRow::Damage: return pictures.iconDamage;
        case StatsRow::Armor: return pictures.iconArmor;
        // Reads resourceType, so this row may be asked for only with a kind that has one.
        case StatsRow::Resource: return pictures.resourceIcons[type.resourceType->id];
        case StatsRow::Experience: return pictures.iconXp;
        case StatsRow::HealingAura:
        case StatsRow::AttackAura: return pictures.iconAbility;
        case StatsRow::ExtraLives: return pictures.iconExtraLife;
        // Other rows get an empty sprite instead of an icon.
        default: return {};
    }
}

}  // namespace

InfoPanel::InfoPanel(Stage& stage, Selection& selection, Widget& parent) : stage_(stage), selection_(selection) {
    parent.Add(Row()
                   .Named("InfoPanel")
                   .Pivot(anchor::kTopRight)
                   .Gap(kHudGap)
                   .AlignChildren(Alignment::Start)
                   .EachFrame([this](Panel& panel) { Refresh(panel); })
                   .With(Commands(), Stats()));
}

Panel InfoPanel::Commands() {
    // The attack button shows only while the selection can attack, and wears the chosen look while
    // attack mode is on.
    const auto dress = [this](Button& button) {
        button.visible = selection_.CanAttack();
        button.skin = selection_.attackMoveModeIsActive ? stage_.style.chosenTile : stage_.style.roundButton;
    };
    // A pause disables the commands alone; the stats beside them are not covered by it.
    return Column()
        .Named("ThingCommands")
        .Gap(kHudGap)
        .EnabledWhen([this] { return !stage_.general.isPaused; })
        .With(RoundButton(stage_, "Deselect", "ui/command_close", "hud_deselect").OnClick([this] {
            selection_.SelectRemoveAllOrder();
        }),
              RoundButton(stage_, "AttackMove", "ui/command_attack_move", "hud_attack_move")
                  .EachFrame(dress)
                  .OnClick([this] { selection_.ToggleAttackMode(); }));
}

Panel InfoPanel::Stats() {
    // A function and not a text, because no thing has been shown yet when the panel is built.
    const auto name = [this] { return lastThingToShowStatsFor_->thingType->name; };
    // As() hands out portrait_ and rows_, which ShowThingStatsAndCommands fills later. It must not
    // run before this.
    return Column()
        .Named("StatsBack")
        .Background(stage_.style.hudPanel)
        .Width(kPanelWidth)
        .Padding(20, 14, 20, 18)
        .Gap(4)
        .With(Row().Gap(14).With(
                  Image().Named("Image").As(portrait_).Size(kPortraitSize, kPortraitSize),
                  Column().Grow().With(
                      Label(name).Named("Name").Title().FontSize(30).Align(anchor::kLeft).OneLine(),
                      Label([this] { return Summary(); }).Named("LeftText").FontSize(kSmallText).Tint(Style::kFaint))),
              Column().Named("Stats").As(rows_).Gap(2));
}

void InfoPanel::Refresh(Widget& panel) {
    // Set ahead of the early returns, so that the panel follows the UI scale while the same thing
    // stays selected.
    panel.scale = BulkScale(stage_);
    // front() may not be called on an empty list, hence the test. The test below covers both an
    // empty selection and a handle whose thing is gone.
    const ThingHandle first = selection_.IsEmpty() ? ThingHandle{} : selection_.Things().front();
    if (!first) {
        // Forgotten, so that the same thing selected anew gets its panel built anew.
        lastThingToShowStatsFor_ = {};
        return HideThingStatsAndCommands(panel);
    }
    panel.visible = true;
    if (first == lastThingToShowStatsFor_) return;
    // Must come before the call below, since CreateStatsRow reads the thing's kind through this
    // handle.
    lastThingToShowStatsFor_ = first;
    ShowThingStatsAndCommands(*first);
}

void InfoPanel::HideThingStatsAndCommands(Widget& panel) {
    panel.visible = false;
}

// Rows may end, but none begins later: the panel does not grow under the pointer.
void InfoPanel::ShowThingStatsAndCommands(const Thing& thing) {
    portrait_->sprite = stage_.pictures.Of(*thing.thingType).land.still;
    rows_->RemoveChildren();
    // Walks the enum from 0 up to Count, so Count has to stay last. The order of the enum is the
    // order on the panel.
    for (int index = 0; index < static_cast<int>(StatsRow::Count); ++index) {
        const auto row = static_cast<StatsRow>(index);
        // A row without text at this moment is left out until the panel is next built.
        if (!GetStatsRowText(row, thing, stage_.general).empty()) rows_->Add(CreateStatsRow(row));
    }
}

Panel InfoPanel::CreateStatsRow(StatsRow row) const {
    const auto refresh = [this, row](Label& label) {
        const std::string text = GetStatsRowText(row, *lastThingToShowStatsFor_, stage_.general);
        // The parent is the whole row, so the icon goes along with the text.
        if (text.empty()) label.Parent()->Remove();
        label.text = text;
    };
    return Row()
        .Gap(8)
        .AlignChildren(Alignment::Start)
        .With(Image(IconOf(row, *lastThingToShowStatsFor_->thingType, stage_.pictures)).Size(kIconSize, kIconSize),
              Label().Named("Text").FontSize(kSmallText).Grow().EachFrame(refresh));
}

std::string InfoPanel::Summary() const {
    // Adds up aiValue over the whole selection, not just the thing shown: three things of 5 and
    // one of 20 make 35.
    int strength = 0;
    for (const ThingHandle& thing : selection_.Things()) strength += thing->thingType->aiValue;
    return fmt::format("{}: {}  |  {}: {}", stage_.Phrase("other_selected"), selection_.Things().size(),
                       stage_.Phrase("other_strength_rating"), strength);
}

}  // namespace tl
