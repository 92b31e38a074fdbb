/*
 * Paints the vault in layers, room, halo, heap and then doors, so that each lies over the ones
 * before. PaintContent sets a transform from picture pixels to the widget, and the helpers draw
 * within it. Those that change the painter's state put back what they found. Places with y upward
 * go through InPicture before they reach the painter.
 */
#include "menus/vault/vault_picture.h"

#include <numbers>

#include "engine/frame_clock.h"
#include "engine/widgets/canvas.h"
#include "menus/vault/treasury.h"
#include "menus/vault/vault_room.h"
#include "view/stage.h"

namespace tl {
namespace {

using namespace vault_room;

// The painter's y runs downward.
constexpr Vec2 InPicture(Vec2 place) {
    return {place.x, kSize.y - place.y};
}

}  // namespace

// The treasury is kept by reference and read at each painting, so it must outlive the widget.
VaultPicture::VaultPicture(Stage& stage, const Treasury& treasury)
    : treasury_(treasury),
      room_(stage.pictures.Named("treasury/background")),
      halo_(stage.pictures.Named("treasury/halo")),
      sparkle_(stage.pictures.Named("treasury/sparkle")),
      doorLeft_(stage.pictures.Named("treasury/door_left", {1, 0})),
      doorRight_(stage.pictures.Named("treasury/door_right", {0, 0})) {}

void VaultPicture::PaintContent(Painter& painter) {
    const Rect& box = Box();
    // The larger ratio leaves no bare edge. A box of 1920 by 1440 gives 4/3, so the room becomes
    // 2560 wide and 320 of it go beyond each side.
    const float zoom = std::max(box.width / kSize.x, box.height / kSize.y);
    const Vec2 foot{box.Centre().x, box.Max().y};
    const Painter::State outside = painter.state;
    painter.state.transform = outside.transform.Around({foot - InPicture({kMiddle, 0}) * zoom, zoom});

    painter.DrawSprite(room_, Rect::At({}, kSize));
    PaintHalo(painter);
    PaintHeap(painter);
    PaintDoors(painter);
    painter.state = outside;
}

// It rises behind the heap like a sun.
void VaultPicture::PaintHalo(Painter& painter) const {
    constexpr float kRisePerScale = 110;
    constexpr double kDegreesPerSecond = -4;
    const float size = treasury_.haloScale;
    const Painter::State unclipped = painter.state;
    painter.ClipTo(Rect::Between({}, InPicture({kSize.x, kFloor})));
    painter.DrawSprite(halo_, {.position = InPicture({kMiddle, kFloor + kRisePerScale * size}),
                               .scale = {size, size},
                               .rotation = static_cast<float>(OwningCanvas()->Time().Seconds() * kDegreesPerSecond),
                               .additive = true});
    painter.state = unclipped;
}

void VaultPicture::PaintHeap(Painter& painter) const {
    const Transform room = painter.state.transform;
    const float zoom = 1 / treasury_.reach;
    // The shift keeps the heap's foot in place. At a reach of 2 its 960 becomes 480 + 480, while a
    // piece 1920 to its left is drawn 960 to its left.
    painter.state.transform = room.Around({InPicture(kFoot) * (1 - zoom), zoom});
    // Each new piece goes behind the earlier ones.
    const auto& pieces = treasury_.treasurePieces;
    std::for_each(pieces.rbegin(), pieces.rend(), [&](const TreasurePiece& piece) { PaintPiece(painter, piece); });
    painter.state.transform = room;
}

void VaultPicture::PaintPiece(Painter& painter, const TreasurePiece& piece) const {
    const Vec2 position = InPicture(piece.rigidBody.Position());
    const float turn = piece.rigidBody.Rotation();
    painter.DrawSprite(piece.image, {.position = position, .scale = {piece.scale, piece.scale}, .rotation = turn});
    if (!piece.IsSparkling()) return;

    // The offset does not turn with the piece, so the sparkle sits up and to the left however the
    // piece lies.
    constexpr Vec2 kTowardsTheLight{-0.18F, -0.22F};
    const float progress = piece.sparkleAge / TreasurePiece::kSparkleSeconds;
    const float swell = std::sin(progress * std::numbers::pi_v<float>);
    // The squared sine swells from nothing and fades back without a jump: a progress of 0.25 gives
    // half the full size, 0.5 all of it.
    const float size = 0.6F * piece.scale * swell * swell;
    painter.DrawSprite(sparkle_, {.position = position + piece.image.PixelSize() * kTowardsTheLight * piece.scale,
                                  .scale = {size, size},
                                  .rotation = 45 - 90 * progress,
                                  .additive = true});
}

void VaultPicture::PaintDoors(Painter& painter) const {
    painter.DrawSprite(doorLeft_, {.position = InPicture({kMiddle - treasury_.doorOpening, 0})});
    painter.DrawSprite(doorRight_, {.position = InPicture({kMiddle + treasury_.doorOpening, 0})});
}

}  // namespace tl
