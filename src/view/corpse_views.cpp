/*
 * Draws the dead things in the tracts that the frame shows, working out each pose afresh from the
 * corpse's age. DrawCorpses picks the corpses and their sprites, and DrawCorpse adds one still
 * picture for each to the world's draw list.
 */
#include "view/corpse_views.h"

#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "things/dead_thing.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/pictures.h"
#include "view/view_frame.h"

namespace tl {
namespace {

constexpr float kFallingTime = 220;
constexpr Color kPallor = Color::Rgb(0x9A929E, 0.75F);

void DrawCorpse(const ViewFrame& frame, const DeadThing& corpse, const ThingSprites& sprites) {
    // Halfway down at an age of 110; from 220 on it stays at 1 and the pose holds.
    const float fallen = std::min(1.0F, static_cast<float>(corpse.age) / kFallingTime);
    // The parity of x picks the side a mobile falls to, so the side needs no stored state.
    WorldPose pose{.position = MapToWorld(corpse.currentPos),
                   .depth = {layer::Ground},
                   .tint = kWhite.Towards(kPallor, fallen).Faded(corpse.Alpha()),
                   .flipX = corpse.thingType->isMobile && corpse.currentPos.x % 2 != 0};
    if (corpse.thingType->isMobile) {
        const float forward = pose.flipX ? -1.0F : 1.0F;
        pose.position += Vec2{forward * sprites.height / 3, 0.1F} * fallen;
        // Squared, the turn starts slowly and speeds up: at half the fall it has made 22.5 of the
        // 90, not 45.
        pose.rotation = forward * 90 * fallen * fallen;
        pose.scale.x = std::lerp(1.0F, kSlant, fallen);
    } else {
        pose.scale.y = std::lerp(1.0F, 0.45F, fallen);
    }
    frame.world.Add(sprites.land.still, pose);
}

}  // namespace

void DrawCorpses(const ViewFrame& frame, const General& general, const Pictures& pictures) {
    for (const DeadThing* corpse : general.deadThings) {
        if (corpse->thingType->isWall || !frame.Shows(*corpse->tract, corpse->currentPos)) continue;
        DrawCorpse(frame, *corpse, pictures.Of(*corpse->thingType));
    }
}

}  // namespace tl
