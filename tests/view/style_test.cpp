/*
 * Gathers looks from the theme and the style, with the four states of every skin listed, and
 * checks that each has a sprite large enough for its border.
 */
#include "view/style.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/engine/baked_platform.h"

namespace tl {
namespace {

TEST(Style, EveryLookHasItsPictureWithRoomForItsCorners) {
    BakedPlatform platform;
    Engine engine(platform.Bundle());
    Theme& theme = engine.canvas.theme;
    const Style style(engine.sprites, theme);

    std::vector<Look> looks{theme.panel,     theme.list,         theme.tick,         theme.track,
                            theme.trackFill, theme.joystickBase, theme.joystickKnob, style.inset,
                            style.hudPanel,  style.ribbon,       style.toolTip};
    for (const Skin& skin : {theme.button, theme.field, theme.handle, theme.scrollHandle, style.primaryButton,
                             style.dangerButton, style.tile, style.chosenTile, style.roundButton}) {
        looks.insert(looks.end(), {skin.normal, skin.hover, skin.pressed, skin.disabled});
    }
    for (const Look& look : looks) {
        // A look without a sprite has no path to print, so its index in looks is given. The ASSERT
        // ends the test before the size of a missing picture is asked for.
        ASSERT_TRUE(look.sprite) << &look - looks.data();
        const Vec2 size = look.sprite.PixelSize();
        // The border counts at both ends of a side: a border of 12 needs a picture at least 24
        // pixels wide and high.
        EXPECT_LE(2 * look.border, std::min(size.x, size.y)) << look.sprite.Path();
    }
}

}  // namespace
}  // namespace tl
