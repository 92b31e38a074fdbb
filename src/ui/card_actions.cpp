/*
 * Answers for the buttons of the command card: which are listed, how each looks, what it costs and
 * what a click does. An entry with a thing type starts placing that thing; any other entry is
 * handled by its action, which either switches the page or adds an order to the match. The owner
 * and the player are looked up afresh on each call, so the answers follow the current selection.
 * Research orders are also noted in researchDueTurns_, which hides their buttons until the order
 * has had time to take effect.
 */
#include "ui/card_actions.h"

#include <algorithm>

#include "content/manage_content.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "things/thing.h"
#include "ui/creating_thing.h"
#include "ui/selection.h"
#include "view/match_view.h"
#include "view/stage.h"
#include "world/tract.h"

namespace tl {
namespace {

// By then an order has been carried out, or has failed.
constexpr int kTurnsForAnOrder = 3;

// One thing with extra lives anywhere in the owner's tract is enough; it need not be the owner.
// Without an owner the answer is false.
bool HasExtraLivesToDrop(const Thing* owner) {
    return owner && std::ranges::any_of(owner->tract->things, [](const Thing* thing) { return thing->extraLives > 0; });
}

}  // namespace

std::vector<CardEntry> CardActions::Entries() const {
    std::vector<CardEntry> entries = CardEntries(selection_.activeButtonsGroup.id, Owner(), You(), stage_.general);
    std::erase_if(entries, [this](const CardEntry& entry) {
        // Entries without a technology get end() and are kept. A technology due at turn 13 is
        // hidden up to turn 12, and from 13 on it is listed again if CardEntries still offers it,
        // as after an order that failed.
        const auto due = entry.tech ? researchDueTurns_.find(entry.tech->id) : researchDueTurns_.end();
        return due != researchDueTurns_.end() && stage_.general.currentLockStepId < due->second;
    });
    return entries;
}

Sprite CardActions::Picture(const CardEntry& entry) const {
    // The thing type is tested before the action here and in the other methods, since an entry
    // that has one does not make use of its action.
    if (entry.thingType) return Portrait(*entry.thingType);
    const Pictures& pictures = stage_.pictures;
    const Thing* owner = Owner();
    switch (entry.action) {
        case ActionType::Back: return pictures.Named("ui/command_back");
        case ActionType::MoreBuildOptions: return pictures.Named("ui/command_more");
        case ActionType::Unload:
        case ActionType::DropExtraLives: return pictures.Named("ui/command_unload");
        case ActionType::Deconstruct: return pictures.Named("ui/command_deconstruct");
        case ActionType::Repair: return pictures.Named("ui/command_repair");
        case ActionType::Research: return pictures.techIcons[entry.tech->id];
        // Relies on an owner that has a next level, which is the condition for an upgrade being
        // listed at all.
        case ActionType::Upgrade: return Portrait(*owner->thingType->nextLevelThingType);
        case ActionType::SelectCargo:
            // Shows the cargo, or the transporter itself while it carries nothing. Without an
            // owner the empty sprite below is returned.
            if (owner) return view_.CurrentSprite(owner->transportingThing ? *owner->transportingThing : *owner);
    }
    return {};
}

ResourceAmounts CardActions::Prices(const CardEntry& entry) const {
    return entry.thingType ? entry.thingType->prices : GetPricesForActionButton(entry, Owner(), You());
}

std::string CardActions::ToolTipText(const CardEntry& entry) const {
    std::string text = Description(entry);
    const std::string price = stage_.content.PricesString(Prices(entry), &You().resources);
    // Something that costs nothing gets no price line, and so no blank line either.
    if (!price.empty()) text += "\n" + price;
    return entry.thingType ? text + entry.thingType->toolTip : text;
}

std::string CardActions::Description(const CardEntry& entry) const {
    if (entry.thingType) return entry.thingType->name;
    switch (entry.action) {
        case ActionType::Back: return stage_.Phrase("other_back_to_basic_buttons") + " (E)";
        case ActionType::MoreBuildOptions: return "(E)";
        case ActionType::Unload: return stage_.Phrase("other_drop_carried_thing");
        case ActionType::SelectCargo: return stage_.Phrase("other_select_carried_thing");
        case ActionType::DropExtraLives: return stage_.Phrase("other_drop_extra_lives");
        case ActionType::Deconstruct: return stage_.Phrase("other_deconstruct_description");
        case ActionType::Repair: return stage_.Phrase("other_repair_description");
        case ActionType::Research: return entry.tech->name + "\n" + entry.tech->description;
        case ActionType::Upgrade:
            return stage_.Phrase("other_upgrade_to") + ": " + Owner()->thingType->nextLevelThingType->name;
    }
    return {};
}

bool CardActions::IsAvailable(const CardEntry& entry) const {
    return IsActionEnabled(entry, Owner(), You());
}

bool CardActions::IsBeingPlaced(const CardEntry& entry) const {
    // The null test matters: while nothing is being placed creatingThing_ may hold null, and every
    // button without a thing type would then match it.
    return entry.thingType && entry.thingType == creatingThing_.thingType;
}

void CardActions::Click(const CardEntry& entry) {
    if (stage_.general.isPaused) return;
    if (!IsAvailable(entry)) {
        // Clicking a thing that is not available also drops the placement in progress, while an
        // unavailable action leaves it alone.
        if (entry.thingType) creatingThing_.Clear();
        return;
    }
    selection_.CancelAttackMoveMode();
    if (entry.thingType) {
        BeginPlacing(*entry.thingType);
    } else {
        Act(entry);
    }
}

void CardActions::BeginPlacing(const ThingType& type) {
    selection_.SelectRemoveAllOrder();
    creatingThing_.thingType = &type;
}

void CardActions::Act(const CardEntry& entry) {
    // furtherType carries the one detail that an order may need, such as the permaId for Unload; 0
    // is passed where there is none.
    const auto order = [&](int furtherType) {
        stage_.general.AddOrderActionButton(entry.action, furtherType, Owner(), You());
    };
    switch (entry.action) {
        // Back and MoreBuildOptions only change the page and add no order to the match.
        case ActionType::Back: selection_.SwitchToButtonsGroup(button_group::Recruits); break;
        case ActionType::MoreBuildOptions: selection_.SwitchToButtonsGroup(button_group::Storehouse); break;
        case ActionType::Unload: order(FirstSelectedTransportWithThing(You())->permaId); break;
        case ActionType::DropExtraLives:
            if (HasExtraLivesToDrop(Owner())) order(0);
            break;
        case ActionType::Upgrade: Upgrade(); break;
        case ActionType::Research: Research(*entry.tech); break;
        default: order(0); break;
    }
}

// After its last upgrade a thing is let go, so that the next press does not land on the button that tears it down.
void CardActions::Upgrade() {
    // Fetched before the thing is deselected, because that may change what Owner() returns, and
    // the order still needs it.
    const Thing& owner = *Owner();
    // In a chain of levels 1, 2 and 3, upgrading from 2 lets the thing go, as 3 has no next level.
    // Upgrading from 1 keeps it selected.
    if (!owner.thingType->nextLevelThingType->nextLevelThingType) selection_.SelectRemoveOneWithoutSendingOrder(owner);
    stage_.general.AddOrderActionButton(ActionType::Upgrade, 0, &owner, You());
}

void CardActions::Research(const TechType& tech) {
    General& general = stage_.general;
    // Only an order that was accepted hides the button. Given at turn 10, it is due at turn 13.
    if (general.AddOrderActionButton(ActionType::Research, tech.id, Owner(), You())) {
        researchDueTurns_[tech.id] = general.currentLockStepId + kTurnsForAnOrder;
    }
    stage_.sound.PlaySound(stage_.sound.techResearched);
}

const Thing* CardActions::Owner() const {
    // Null when the page has no owner, so callers must either test for it or be on a page that is
    // sure to have one.
    return selection_.activeButtonsGroup.owner.Get();
}

const Player& CardActions::You() const {
    return *stage_.general.locallyControlledPlayer;
}

Sprite CardActions::Portrait(const ThingType& type) const {
    const ThingSprites& sprites = stage_.pictures.Of(type);
    // Falls back to the still picture on land for types without a sprite made for the interface.
    return sprites.sizeFixedForUI ? sprites.sizeFixedForUI : sprites.land.still;
}

}  // namespace tl
