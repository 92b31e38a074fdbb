#pragma once

#include <vector>

#include "core/match_listener.h"
#include "geometry/v2int.h"

namespace tl {

class Stage;
class Widget;

// The warnings of attacks out of view. A press on one takes the camera there.
class EventBadges : public MatchListener {
public:
    EventBadges(Stage& stage, Widget& parent);

    // Removes those that have grown old, or whose place the player has had a look at.
    void Update();

    void OnTractAttacked(const Tract& tract) override;
    void OnMatchClearing() override;

private:
    struct EventBadge {
        V2Int eventPos;
        int row;
        int autoRemoveTime;
        int timeInView;
        Widget* widget;
    };

    bool EventBadgeOfTypeForPointExists(V2Int point) const;
    void CreateEventBadge(V2Int eventPos);
    void Remove(V2Int eventPos);
    int FirstFreeRow() const;

    Stage& stage_;
    Widget& group_;
    std::vector<EventBadge> eventBadges_;
};

}  // namespace tl
