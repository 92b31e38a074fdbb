#pragma once

#include <unordered_map>

#include "core/match_listener.h"
#include "view/thing_view.h"

namespace tl {

// Keeps one view for each thing, for exactly as long as the thing is in the match, and tells it what befalls it.
class ThingViews : public MatchListener {
public:
    ThingViews(Stage& stage, Effects& effects) : stage_(stage), effects_(effects) {}

    void Update(const ViewFrame& frame);

    // Null once the thing has been destroyed.
    ThingView* Find(const Thing* thing);
    std::size_t Count() const { return views_.size(); }
    void SetHovered(const Thing* thing);

    void OnMatchClearing() override;
    void OnThingCreated(const Thing& thing) override;
    void OnThingDestroyed(const Thing& thing) override;
    void OnThingFell(const Thing& thing) override;
    void OnThingAttacked(const Thing& attacker, const Thing& target) override;
    void OnThingHit(const Thing& thing) override;
    void OnThingHealed(const Thing& thing) override;
    void OnThingHarvested(const Thing& worker, const Thing& node) override;
    void OnExtraLifeGained(const Thing& thing, const V2Int& from) override;

private:
    Stage& stage_;
    Effects& effects_;
    std::unordered_map<const Thing*, ThingView> views_;
    ThingView* hovered_ = nullptr;
};

}  // namespace tl
