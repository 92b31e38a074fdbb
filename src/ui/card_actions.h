#pragma once

#include <map>
#include <string>

#include "content/resource_type.h"
#include "core/card_entries.h"
#include "core/match_listener.h"
#include "engine/sprite.h"

namespace tl {

class CreatingThing;
class MatchView;
class Selection;
class Stage;

// What each button of the command card shows, costs and does. Actions are for whichever thing owns the page right now.
class CardActions : public MatchListener {
public:
    CardActions(Stage& stage, MatchView& view, Selection& selection, CreatingThing& creatingThing)
        : stage_(stage), view_(view), selection_(selection), creatingThing_(creatingThing) {}

    // The page that is open, without any research whose order is still on its way.
    std::vector<CardEntry> Entries() const;

    Sprite Picture(const CardEntry& entry) const;
    ResourceAmounts Prices(const CardEntry& entry) const;
    std::string ToolTipText(const CardEntry& entry) const;
    bool IsAvailable(const CardEntry& entry) const;
    bool IsBeingPlaced(const CardEntry& entry) const;
    void Click(const CardEntry& entry);

    void OnMatchClearing() override { researchDueTurns_.clear(); }

private:
    const Thing* Owner() const;
    const Player& You() const;
    Sprite Portrait(const ThingType& type) const;
    std::string Description(const CardEntry& entry) const;
    void BeginPlacing(const ThingType& type);
    void Act(const CardEntry& entry);
    void Upgrade();
    void Research(const TechType& tech);

    Stage& stage_;
    MatchView& view_;
    Selection& selection_;
    CreatingThing& creatingThing_;
    std::map<int, int> researchDueTurns_;  // by technology id
};

}  // namespace tl
