/*
 * Builds the widgets and parts of the match's interface, registers the listening ones, and drives
 * them from Update. A frame first settles the selection and the pointer, then reads a press, then
 * the keys, and shows the feedback last, so that it reflects them. The parts refer to one another
 * and to the public links, so they live together in one Parts object owned by ManageUI.
 */
#include "ui/manage_ui.h"

#include <array>
#include <utility>

#include "core/general.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "ui/box_select.h"
#include "ui/camera_controls.h"
#include "ui/card_actions.h"
#include "ui/command_card.h"
#include "ui/creating_thing.h"
#include "ui/event_badges.h"
#include "ui/hint_arrow.h"
#include "ui/hud_parts.h"
#include "ui/info_panel.h"
#include "ui/map_pointer.h"
#include "ui/match_keys.h"
#include "ui/pointer_commands.h"
#include "ui/selection.h"
#include "ui/status_lines.h"
#include "ui/tract_badges.h"
#include "view/stage.h"

namespace tl {
namespace {

Panel TopButtons(Stage& stage, const UiLinks& links, Selection& selection) {
    // links is held by reference and pressMenuButton is looked up only on a click, so the callback
    // may be assigned after the button is built.
    const auto openMenu = [&links] { links.pressMenuButton(); };
    auto menuButton = RoundButton(stage, "MenuButton", "ui/icon_menu", "other_menu").OnClick(openMenu);
    return Row().Gap(3 * kHudGap).With(ZoomButtons(stage, selection), std::move(menuButton));
}

Panel Shelf(Vec2 place, Alignment side) {
    return Column().At(place).Gap(kHudGap).AlignChildren(side);
}

Panel BottomEdge(Stage& stage) {
    return Stack().At(anchor::kBottomLeft).EachFrame([&stage](Panel& edge) {
        edge.scale = BulkScale(stage);
        edge.width = BulkRoom(stage);
    });
}

// The places on the screen that the pieces fill. Everything keeps to the edges and leaves the middle to the map.
struct HudLayout {
    HudLayout(Stage& stage, const UiLinks& links, Selection& selection) {
        root = &stage.layers.hud.Add(Stack().Named("InGameUI").Hidden().Fill());
        // Added ahead of the edges, so what the parts put on the map lies beneath the bars and
        // buttons.
        onTheMap = &root->Add(Stack().Fill());
        Widget& edges = root->Add(Stack().Fill().Padding(kHudMargin));
        topLeft = &edges.Add(Shelf(anchor::kTopLeft, Alignment::Start).With(ResourceBar(stage)));
        topRight = &edges.Add(Shelf(anchor::kTopRight, Alignment::End).With(TopButtons(stage, links, selection)));
        edges.Add(InfoLines(stage).At(anchor::kLeft));
        Widget& bottomEdge = edges.Add(BottomEdge(stage).With(SteeringPad(stage, links).At(anchor::kBottomLeft)));
        bottom = &bottomEdge.Add(Shelf(anchor::kBottom, Alignment::End).FillWidth());
    }

    Widget* root = nullptr;
    Widget* onTheMap = nullptr;
    Widget* topLeft = nullptr;
    Widget* topRight = nullptr;
    Widget* bottom = nullptr;
};

}  // namespace

// Widgets lie in the order of their owners here, the later above the earlier.
struct ManageUI::Parts {
    // Members are constructed in the order of their declarations below, whatever this list says.
    // pointer, selection and layout must stay ahead of the parts that take them, because the
    // places in layout are dereferenced here.
    Parts(Stage& stage, MatchView& view, const UiLinks& links)
        : pointer(stage, view),
          selection(stage, view),
          controlGrouping(stage, selection),
          layout(stage, links, selection),
          tractBadges(stage, *layout.onTheMap),
          commands(stage, view, pointer, selection, *layout.onTheMap),
          boxSelect(stage, pointer, selection, *layout.onTheMap),
          creatingThing(stage, view, links, pointer, selection, *layout.onTheMap, *layout.bottom),
          eventBadges(stage, *layout.topLeft),
          infoPanel(stage, selection, *layout.topRight),
          hintArrow(stage, *layout.root),
          cardActions(stage, view, selection, creatingThing),
          commandCard(stage, cardActions, hintArrow, *layout.bottom),
          keys(stage, links, selection, creatingThing) {}

    // The size has to match the list: a larger one would leave null pointers, which the
    // constructor and destructor of ManageUI dereference.
    std::array<MatchListener*, 8> Listeners() {
        return {&selection, &controlGrouping, &tractBadges, &commands,
                &boxSelect, &creatingThing,   &eventBadges, &cardActions};
    }

    MapPointer pointer;
    Selection selection;
    ControlGrouping controlGrouping;
    HudLayout layout;
    TractBadges tractBadges;
    PointerCommands commands;
    BoxSelect boxSelect;
    CreatingThing creatingThing;
    EventBadges eventBadges;
    InfoPanel infoPanel;
    HintArrow hintArrow;
    CardActions cardActions;
    CommandCard commandCard;
    MatchKeys keys;
};

// links is declared before parts_ in the class, so it already exists when the parts store
// references to it.
ManageUI::ManageUI(Stage& stage, MatchView& view)
    : manageDeitys(stage), stage_(stage), parts_(std::make_unique<Parts>(stage, view, links)) {
    parts_->layout.root->onFrame = [this](Widget& root) { root.visible = IsInMatch() && !isHiddenByDeveloper_; };
    // Kept off the root, on another layer, so that it can show while the match's interface is
    // hidden.
    overlay_ = &stage.layers.overlays.Add(Stack()
                                              .Named("InGameOverLay")
                                              .Background(stage.style.hudPanel)
                                              .Padding(56, 22)
                                              .IgnorePointer()
                                              .VisibleWhen([this] { return inGameOverLayTimer_ >= 0; })
                                              .With(Label([this] { return overlayText_; }).Named("Text").Title()));
    for (MatchListener* part : parts_->Listeners()) stage.general.listener.Add(*part);
    stage.general.listener.Add(*this);
}

ManageUI::~ManageUI() {
    // This body runs before parts_ is destroyed, so the parts are still alive while they are taken
    // off the listener. Callbacks on root and overlay_ hold this, so both widgets must go as well.
    stage_.general.listener.Remove(*this);
    for (MatchListener* part : parts_->Listeners()) stage_.general.listener.Remove(*part);
    parts_->layout.root->Remove();
    overlay_->Remove();
}

void ManageUI::Update() {
    ShowHideInGameOverLay();
    if (stage_.engine.platform.input.PointerPressed()) stage_.log.Info("进来没有222");
    // Read ahead of the match test, so that it works in the main menu too.
    ReadFullScreenKeys(stage_);
    if (!IsInMatch()) {
        parts_->creatingThing.Clear();
        stage_.cursors.SetCursorDefault();
        return;
    }

    Parts& parts = *parts_;
    // Goes first, so no press or key in this frame works with a thing that has changed hands.
    parts.selection.DropCapturedThings();
    // PressedOnMap and ReadPress rely on the tracts and things found here.
    parts.pointer.Update();
    if (parts.pointer.PressedOnMap()) ReadPress();
    parts.boxSelect.UpdateBoxSelect();
    if (!stage_.engine.canvas.IsTyping()) ReadKeys();

    parts.creatingThing.Show();
    parts.commands.ShowFeedback();
    parts.tractBadges.Update();
    parts.eventBadges.Update();
    parts.hintArrow.HideHintArrow();
}

bool ManageUI::IsInMatch() const {
    const General& general = stage_.general;
    // During Update the parts dereference the local player without a test of their own, and the
    // pointer needs a tract to be closest to; this check covers both.
    return !general.isInMainMenu && general.locallyControlledPlayer && general.tracts.size() > 0;
}

void ManageUI::ReadPress() {
    Parts& parts = *parts_;
    // A press taken by creatingThing goes no further, so it neither selects nor orders.
    if (parts.creatingThing.Press()) return;
    if (parts.pointer.flagTract) parts.tractBadges.CreateTractBadge(*parts.pointer.flagTract);
    parts.commands.Press();
    parts.boxSelect.Begin();
}

void ManageUI::ReadKeys() {
    const General& general = stage_.general;
    parts_->keys.ReadKeys();
    parts_->commandCard.ReadKeys();
    parts_->controlGrouping.ReadKeys();
    // The keys above are read in a paused match as well; the powers and the developer's toggle are
    // not.
    if (general.isPaused) return;

    manageDeitys.ReadKeys(parts_->pointer.mouseWorldPos);
    if (general.developer.debugMode && stage_.engine.platform.input.Pressed(Key::F)) {
        stage_.log.Warning("Toggling UI on/off");
        if (isHiddenByDeveloper_) {
            ShowUI();
        } else {
            HideUI();
        }
    }
}

// The overlay shows while any of its time is left.
void ManageUI::ShowHideInGameOverLay() {
    // A duration of 100 with frames of 40 goes 60, 20, -20 and stops there, hidden. The initial -1
    // is below zero too, so nothing shows before the first call of ShowInGameOverlay.
    if (inGameOverLayTimer_ >= 0) inGameOverLayTimer_ -= stage_.general.dTime;
}

void ManageUI::ShowInGameOverlay(int duration, std::string text) {
    inGameOverLayTimer_ = duration;
    overlayText_ = std::move(text);
}

void ManageUI::CancelAttackMoveMode() {
    parts_->selection.CancelAttackMoveMode();
}

void ManageUI::DelayEscape() {
    parts_->keys.DelayEscape();
}

void ManageUI::ArmFreeUnits(const ThingType& type, int count) {
    CreatingThing& creatingThing = parts_->creatingThing;
    creatingThing.thingsType = &type;
    creatingThing.thingsCount = count;
    creatingThing.IsCanChose = true;
}

const Selection& ManageUI::CurrentSelection() const {
    return parts_->selection;
}

const ManageUI::Groups& ManageUI::ControlGroups() const {
    return parts_->controlGrouping.groups;
}

void ManageUI::RestoreControlGroups(Groups groups) {
    parts_->controlGrouping.groups = std::move(groups);
}

void ManageUI::OnMatchClearing() {
    // MapPointer is no listener itself, so its tract pointers are dropped from here. ShowUI keeps
    // a developer's hiding from lasting into the next match.
    parts_->pointer.Forget();
    ShowUI();
}

void ManageUI::OnLoadPending(int delay) {
    ShowInGameOverlay(delay, stage_.Phrase("other_loading") + "...");
}

}  // namespace tl
