/*
 * Decides which buttons a page of the command card offers, and in what order. CardEntries fills a
 * Page step by step according to the group, and the order of those calls is the order of the
 * resulting list. Things and technologies are filtered by what the player may have at the moment,
 * while plain actions are added as the page demands.
 */
#include "ui/card_entries.h"

#include <algorithm>
#include <initializer_list>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "things/thing.h"
#include "ui/selection.h"

namespace tl {
namespace {

// Gathers the entries of one page. It keeps references to the player and the match, so it is meant
// to live no longer than the call that builds the list.
class Page {
public:
    Page(const Player& player, const General& general)
        : player_(player), general_(general), content_(general.content) {}

    void Actions(std::initializer_list<ActionType> actions) {
        for (const ActionType action : actions) entries.push_back({.action = action});
    }

    void Recruits() {
        for (const ThingType* type : player_.race->reqruitList) Offer(*type);
        // Counts storehouses ever created, not those still standing, so the button stays after the
        // last one is lost.
        if (player_.thingsOfTypeCreatedEver[kind::Storehouse] > 0) Actions({ActionType::MoreBuildOptions});
    }

    void Buildables(int group) {
        // The catalogue sets the order of the buttons; the group only filters it.
        for (const ThingType* type : content_.thingTypesInUiOrder) {
            if (type->isBuildable && std::ranges::count(type->inButtonGroups, group) > 0) Offer(*type);
        }
    }

    void Technologies(int group) {
        for (const TechType* tech : content_.techTypesInUiOrder) {
            // Locked and already researched technologies are both left out.
            const bool isOpen = !player_.techTypeIsLocked[tech->id] && !player_.techTypeIsResearched[tech->id];
            if (isOpen && std::ranges::count(tech->inButtonGroups, group) > 0) {
                entries.push_back({.action = ActionType::Research, .tech = tech});
            }
        }
    }

    // The pages of the builders that the player has, so that nobody needs to go looking for them.
    void BuildablesOfOwnedBuilders() {
        // Looks at what the player has now, so a builder's page disappears with its last builder.
        const auto owns = [this](int kindId) { return player_.thingsOfType[kindId] > 0; };
        // Both kinds lead to the same page, so they share one test; separate ones would list it
        // twice for a player who has both.
        if (owns(kind::MasterWorker) || owns(kind::PumpkinCrafter)) Buildables(button_group::MasterWorker);
        if (owns(kind::MasterHealer)) Buildables(button_group::MasterHealer);
        if (owns(kind::LifeControl)) Buildables(button_group::LifeControl);
        if (owns(kind::Camp)) Buildables(button_group::Camp);
    }

    std::vector<CardEntry> entries;

private:
    void Offer(const ThingType& type) {
        // Recruits and buildables both pass through here, so neither can skip the IsOnOffer test.
        // The entry stores only the address of the type, which must outlive it.
        if (IsOnOffer(type, player_, general_)) entries.push_back({.thingType = &type});
    }

    const Player& player_;
    const General& general_;
    const ManageContent& content_;
};

}  // namespace

std::vector<CardEntry> CardEntries(const ButtonsGroup& group, const Player& player, const General& general) {
    Page page(player, general);
    // Recruits is the page that the others lead back to, so it alone goes without this button.
    if (group.id != button_group::Recruits) page.Actions({ActionType::Back});
    switch (group.id) {
        case button_group::Recruits: page.Recruits(); break;
        case button_group::Transporter: page.Actions({ActionType::Unload, ActionType::SelectCargo}); break;
        case button_group::MasterWorker:
        case button_group::MasterHealer: page.Buildables(group.id); break;
        case button_group::LifeControl:
        case button_group::Camp:
            page.Buildables(group.id);
            page.Actions({ActionType::Deconstruct});
            break;
        case button_group::Wall:
            page.Actions({ActionType::Repair});
            // The owner may be missing, so it is tested before its type is read. A wall at its
            // last level gets no upgrade button, and Deconstruct stays last either way.
            if (group.owner && group.owner->thingType->nextLevelThingType) page.Actions({ActionType::Upgrade});
            page.Actions({ActionType::Deconstruct});
            break;
        case button_group::Storehouse:
            page.Buildables(group.id);
            page.Technologies(group.id);
            page.BuildablesOfOwnedBuilders();
            break;
        // An unknown group yields an empty list, without even the Back entry added above.
        default: return {};
    }
    return page.entries;
}

}  // namespace tl
