/*
 * Keeps the labels that float over the map, oldest first, and lets other code read them through
 * All. Create is the one way in, for the handlers here and for outside callers alike; Update and
 * OnMatchClearing take labels out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/match_listener.h"
#include "geometry/v2int.h"
#include "platform/color.h"

namespace tl {

class Stage;
struct ViewFrame;

// Words and numbers that rise from the ground for a moment: income, loot, refunds and complaints.
class FlyingLabels : public MatchListener {
public:
    struct FlyingLabel {
        // In map units, and fixed for the label's life: the rise is added at drawing.
        V2Int point;
        std::string text;
        Color color;
        std::uint64_t serial = 0;  // in the order of making
        int age = 0;
    };

    explicit FlyingLabels(Stage& stage) : stage_(stage) {}

    void Update(const ViewFrame& frame);
    void Create(V2Int point, std::string text, Color color) {
        labels_.push_back({point, std::move(text), color, ++lastSerial_});
    }
    const std::vector<FlyingLabel>& All() const { return labels_; }

    void OnMatchClearing() override { labels_.clear(); }
    void OnResourceGained(const Thing& at, const Player& player, int resourceId, int amount, Income income) override;
    void OnAltarGaveXp(const Thing& altar, int amount) override;
    void OnThingDeconstructed(const Thing& thing, const ResourceAmounts& refund) override;

private:
    Stage& stage_;
    std::vector<FlyingLabel> labels_;
    // Not reset when the match is cleared, so later labels still get higher serials; the first
    // label gets 1.
    std::uint64_t lastSerial_ = 0;
};

}  // namespace tl
