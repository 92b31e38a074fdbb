#pragma once

#include <map>
#include <vector>

#include "core/control_group_lists.h"
#include "core/match_listener.h"

namespace tl {

class Selection;
class Stage;

// The selections that the player has stored on the digit keys.
class ControlGrouping : public MatchListener {
public:
    ControlGrouping(Stage& stage, Selection& selection) : stage_(stage), selection_(selection) {}

    void ReadKeys();

    void OnMatchClearing() override;
    void OnThingLevellingUp(const Thing& thing) override;
    void OnThingReplaced(const Thing& successor) override;

    ControlGroupLists groups;

private:
    void SaveControlGroup(int index);
    void SelectControlGroup(int index);
    void ZoomToGroupIfDoublePress(int index);
    void RemoveNullsFromThingList(std::vector<ThingHandle>& list) const;
    std::vector<int> ListOfControlGroupsWithThing(const Thing& thing) const;
    void AddThingToControlGroups(const Thing& thing, const std::vector<int>& indexes);

    Stage& stage_;
    Selection& selection_;
    int lastActiveControlGroup_ = -1;
    int controlGroupLastPressTime_ = 0;                // ms of the match
    std::map<int, std::vector<int>> groupsToInherit_;  // by the permaId of a thing that is levelling up
};

}  // namespace tl
