/*
 * Builds the default theme from a few colours. A control gives one normal look, and Skin::From
 * shades it into the four states.
 */
#include "engine/widgets/theme.h"

namespace tl {
namespace {

constexpr Color kParchment = Color::Rgb(0xf2e8d2);
constexpr Color kGold = Color::Rgb(0xe9b949);
constexpr Color kBronze = Color::Rgb(0x8a6f3e);
constexpr Color kSlate = Color::Rgb(0x232a35);
constexpr Color kNight = Color::Rgb(0x12161d);
constexpr Color kSteel = Color::Rgb(0x3b5573);
constexpr Color kGrey = Color::Rgb(0x45484d);
constexpr float kRound = 1000;

// The target colour takes the alpha of what it shades, so a see-through fill or edge stays as
// see-through. A share of 0 leaves both colours alone and changes only the picture's tint.
Look Shaded(Look look, Color towards, float share, Color pictureTint) {
    look.fill = look.fill.Towards(towards.WithAlpha(look.fill.a), share);
    look.edge = look.edge.Towards(towards.WithAlpha(look.edge.a), share);
    look.tint = look.tint * pictureTint;
    return look;
}

}  // namespace

// Each state starts from the look passed in, not from another state, so the shades do not add up.
Skin Skin::From(const Look& normal) {
    // A tint can only darken, so a picture rests a little dimmed and shows in full when hovered.
    return {.normal = Shaded(normal, kWhite, 0, Color::Rgb(0xe4e4e4)),
            .hover = Shaded(normal, kWhite, 0.14F, kWhite),
            .pressed = Shaded(normal, kBlack, 0.25F, Color::Rgb(0xb0b0b0)),
            .disabled = Shaded(normal, kGrey, 0.75F, Color::Rgb(0x808080))};
}

// The title and button styles do not build on text, so a change to its colour must be repeated in
// them. Members left out, such as tick and the normal look of option, keep their defaults.
Theme::Theme()
    : text{.color = kParchment},
      title{.face = Typeface::Title, .size = 52, .color = kGold, .align = anchor::kCentre, .shadow = {0, 3}},
      buttonText{.size = 28, .color = kParchment, .align = anchor::kCentre, .shadow = {0, 2}},
      panel(Look::Plain(kSlate.WithAlpha(0.96F), 14, kBronze)),
      button(Skin::From(Look::Plain(kSteel, 10, kBronze))),
      field(Skin::From(Look::Plain(kNight, 8, kBronze))),
      list(Look::Plain(kNight, 8, kGold)),
      option{.hover = Look::Plain(kSteel, 6), .pressed = Look::Plain(kSlate, 6)},
      track(Look::Plain(kNight, kRound)),
      trackFill(Look::Plain(kGold, kRound)),
      handle(Skin::From(Look::Plain(kParchment, kRound, kBronze))),
      scrollHandle(Skin::From(Look::Plain(kBronze, kRound))),
      joystickBase(Look::Plain(kNight.WithAlpha(0.5F), kRound, kParchment.WithAlpha(0.5F))),
      joystickKnob(Look::Plain(kParchment.WithAlpha(0.85F), kRound, kBronze)),
      accent(kGold) {}

}  // namespace tl
