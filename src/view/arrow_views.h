/*
 * Keeps what the picture adds to the match's arrows: a record for each one in flight, and copies
 * of spent ones that outlive them. The creation and removal events open and close the records, and
 * Update advances and draws both kinds.
 */
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/match_listener.h"
#include "engine/particles.h"
#include "geometry/v2int.h"

namespace tl {

class Effects;
class Stage;
struct ViewFrame;

// Projectiles on their arcs, which only the picture has, and the spent ones that litter the ground.
class ArrowViews : public MatchListener {
public:
    ArrowViews(Stage& stage, Effects& effects) : stage_(stage), effects_(effects) {}

    void Update(const ViewFrame& frame);
    std::size_t Count() const { return flights_.size(); }

    void OnMatchClearing() override;
    void OnArrowCreated(const Arrow& arrow) override;
    void OnArrowSpent(const Arrow& arrow) override;
    void OnArrowRemoved(const Arrow& arrow) override;

private:
    struct Flight {
        // Empty if the arrow's type has no trail style.
        std::optional<ParticleEmitter> trail;
        float rotation = 0;
        float scale = 1;
        bool isGrowing = true;
    };

    // Holds its own sprite, place and rotation, as the arrow is gone by then; only the tract must
    // outlive it.
    struct DeadArrow {
        Sprite sprite;
        const Tract* tract;
        V2Int position;
        float rotation;
        // In milliseconds, as is the age.
        int lifetime;
        int age = 0;
    };

    static void SpinAndPulse(Flight& flight, const Arrow& arrow);
    void DrawFlight(const ViewFrame& frame, const Flight& flight, const Arrow& arrow) const;
    void CreateDeadArrow(const Arrow& arrow);
    void UpdateDeadArrows(const ViewFrame& frame);

    Stage& stage_;
    Effects& effects_;
    // Keyed by address, so an entry must go before its arrow's memory is used again.
    std::unordered_map<const Arrow*, Flight> flights_;
    std::vector<DeadArrow> deadArrows_;
};

}  // namespace tl
