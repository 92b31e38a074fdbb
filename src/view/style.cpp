#include "view/style.h"

#include "view/colors.h"

namespace tl {
namespace {

constexpr Color kOutline = Color::Rgb(0x1B1530);

Skin PlainSkin(std::uint32_t fill, float radius, Color edge = kOutline) {
    return Skin::From(Look::Plain(Color::Rgb(fill), radius, edge));
}

}  // namespace

Style::Style(SpriteLibrary& /*sprites*/, Theme& /*theme*/)
    : primaryButton(PlainSkin(0x58A82C, 12)),
      dangerButton(PlainSkin(0xB8463C, 12)),
      tile(PlainSkin(0x46588C, 10)),
      chosenTile(PlainSkin(0x5C9A34, 10, kColorHappyGreen)),
      roundButton(PlainSkin(0x2E3C66, 32)),
      inset(Look::Plain(Color::Rgb(0x141A34, 0.6F), 10)),
      hudPanel(Look::Plain(Color::Rgb(0x1E2748, 0.88F), 14, kOutline)),
      ribbon(Look::Plain(Color::Rgb(0xA8382F), 14, kOutline)),
      toolTip(Look::Plain(Color::Rgb(0x12162C, 0.95F), 8, kGold)) {}

}  // namespace tl
