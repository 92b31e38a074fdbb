/*
 * Builds the buttons for one page of the command card, prices them and tells which can be pressed.
 * CardEntries picks the page by its group number and fills a Page, which leaves out kinds and
 * technologies that are closed to the player. Money plays no part there: a button that is too dear
 * is still listed, and IsActionEnabled refuses it. OfferedAction works backwards from an action:
 * it builds the page again and looks for a matching button, so the rules for showing and for
 * accepting stay the same.
 */
#include "core/card_entries.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "content/manage_content.h"
#include "content/thing_ids.h"
#include "core/action_rules.h"
#include "core/general.h"
#include "things/thing.h"

namespace tl {
namespace {

// Collects entries in the order in which its methods are called, which is also the order of the
// finished page. It holds references to the player and the match, so it must not outlive them.
class Page {
public:
    Page(const Player& player, const General& general)
        : player_(player), general_(general), content_(general.content) {}

    void Actions(std::initializer_list<ActionType> actions) {
        for (const ActionType action : actions) entries.push_back({.action = action});
    }

    void Recruits() {
        for (const ThingType* type : player_.race->reqruitList) Offer(*type);
        // Counts storehouses ever created, so the button stays after the last one is lost.
        if (player_.thingsOfTypeCreatedEver[kind::Storehouse] > 0) Actions({ActionType::MoreBuildOptions});
    }

    void Buildables(int group) {
        // The catalogue's interface order, not the ids, decides the order of the buttons.
        for (const ThingType* type : content_.thingTypesInUiOrder) {
            if (type->isBuildable && std::ranges::count(type->inButtonGroups, group) > 0) Offer(*type);
        }
    }

    void Technologies(int group) {
        for (const TechType* tech : content_.techTypesInUiOrder) {
            // Locked and finished technologies vanish from the page, while one that is merely too
            // dear stays listed.
            const bool isOpen = !player_.techTypeIsLocked[tech->id] && !player_.techTypeIsResearched[tech->id];
            if (isOpen && std::ranges::count(tech->inButtonGroups, group) > 0) {
                entries.push_back({.action = ActionType::Research, .tech = tech});
            }
        }
    }

    // The pages of the builders that the player has, so that nobody needs to go looking for them.
    void BuildablesOfOwnedBuilders() {
        // Looks at what the player has now; a builder that has died no longer brings its page in
        // here.
        const auto owns = [this](int kindId) { return player_.thingsOfType[kindId] > 0; };
        // Two builders share this page. One test for both keeps its kinds from being listed twice.
        if (owns(kind::MasterWorker) || owns(kind::PumpkinCrafter)) Buildables(button_group::MasterWorker);
        if (owns(kind::MasterHealer)) Buildables(button_group::MasterHealer);
        if (owns(kind::LifeControl)) Buildables(button_group::LifeControl);
        if (owns(kind::Camp)) Buildables(button_group::Camp);
    }

    std::vector<CardEntry> entries;

private:
    // The entry keeps the default action, Back, which means nothing for a kind. Readers must
    // therefore test thingType before action, as IsActionEnabled and OfferedAction do.
    void Offer(const ThingType& type) {
        if (IsOnOffer(type, player_, general_)) entries.push_back({.thingType = &type});
    }

    const Player& player_;
    const General& general_;
    const ManageContent& content_;
};

}  // namespace

std::vector<CardEntry> CardEntries(int groupId, const Thing* owner, const Player& player, const General& general) {
    Page page(player, general);
    // The front page has nothing to go back to.
    if (groupId != button_group::Recruits) page.Actions({ActionType::Back});
    switch (groupId) {
        case button_group::Recruits: page.Recruits(); break;
        case button_group::Transporter: page.Actions({ActionType::Unload, ActionType::SelectCargo}); break;
        case button_group::MasterWorker:
        case button_group::MasterHealer: page.Buildables(groupId); break;
        case button_group::LifeControl:
        case button_group::Camp:
            page.Buildables(groupId);
            page.Actions({ActionType::Deconstruct});
            break;
        case button_group::Wall:
            // Each way in one list: added one by one, they make g++ 12 at -O3 warn of a write that never runs.
            if (owner && owner->thingType->nextLevelThingType) {
                // Upgrade needs an owner whose kind has a next level. A page opened without an
                // owner gets the shorter list below.
                page.Actions({ActionType::Repair, ActionType::Upgrade, ActionType::Deconstruct});
            } else {
                page.Actions({ActionType::Repair, ActionType::Deconstruct});
            }
            break;
        case button_group::Storehouse:
            page.Buildables(groupId);
            page.Technologies(groupId);
            // Comes last, so the storehouse's own kinds and technologies stand ahead of those
            // borrowed from the builders' pages.
            page.BuildablesOfOwnedBuilders();
            break;
        // An unknown group yields no buttons at all; the Back added above is dropped with the
        // page.
        default: return {};
    }
    return page.entries;
}

// An entry for a kind arrives with the action Back and gets zeros; its price stands in the kind
// itself.
ResourceAmounts GetPricesForActionButton(const CardEntry& entry, const Thing* owner, const Player& player) {
    switch (entry.action) {
        case ActionType::DropExtraLives: return kDropExtraLivesPrice;
        // Zeros without an owner don't make the repair free to press, because CanRepair refuses a
        // null thing.
        case ActionType::Repair: return owner ? CalculateRepairPrice(*owner) : ResourceAmounts{};
        case ActionType::Upgrade: return kUpgradePrice;
        // Relies on the technology that Page::Technologies puts into each research entry; it must
        // not be null.
        case ActionType::Research: return ResearchPrice(*entry.tech, player);
        default: return {};
    }
}

bool IsActionEnabled(const CardEntry& entry, const Thing* owner, const Player& player) {
    if (entry.thingType) return HasResourcesToBuy(player, *entry.thingType);
    switch (entry.action) {
        case ActionType::Unload: return FirstSelectedTransportWithThing(player) != nullptr;
        case ActionType::SelectCargo: return CanSelectCargo(owner);
        case ActionType::DropExtraLives: return CanDropExtraLives(player);
        case ActionType::Repair: return CanRepair(owner);
        case ActionType::Upgrade: return CanUpgrade(owner, player);
        case ActionType::Research: return CanResearch(*entry.tech, player);
        // Back, MoreBuildOptions and Deconstruct have no price or condition, so they can be
        // pressed whenever they are shown.
        default: return true;
    }
}

std::optional<CardEntry> OfferedAction(ActionType action, int furtherType, const Thing* owner, const Player& player,
                                       const General& general) {
    if (action == ActionType::Back || action == ActionType::MoreBuildOptions) return std::nullopt;
    const auto onPage = [&](int groupId, const Thing* pageOwner) -> std::optional<CardEntry> {
        for (const CardEntry& entry : CardEntries(groupId, pageOwner, player, general)) {
            // The further type counts only for an entry with a technology: Research with 7 finds
            // just the technology of id 7, while Repair matches whatever number comes along.
            if (!entry.thingType && entry.action == action && (!entry.tech || entry.tech->id == furtherType)) {
                return entry;
            }
        }
        return std::nullopt;
    };
    if (owner) {
        // A thing whose kind owns no button group opens no page and so offers nothing.
        const std::optional<int> group = owner->thingType->ownsButtonGroup;
        return group ? onPage(*group, owner) : std::nullopt;
    }
    // The front page only buys and turns to the page of further options, which opens for nobody.
    const std::vector<CardEntry> front = CardEntries(button_group::Recruits, nullptr, player, general);
    // The storehouse page is searched only if the front page has the button that leads to it. The
    // comparison covers all fields, so the null kind and technology are part of the match.
    if (std::ranges::count(front, CardEntry{.action = ActionType::MoreBuildOptions}) == 0) return std::nullopt;
    return onPage(button_group::Storehouse, nullptr);
}

}  // namespace tl
