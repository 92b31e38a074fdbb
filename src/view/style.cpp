/*
 * Dresses the widgets: it fills the theme with text styles and looks, and keeps further looks in
 * Style for widgets that ask for them. Wardrobe does the loading, making a Look of one picture and
 * a Skin of four numbered ones. Corner sizes are set here for each kind of picture and turned into
 * picture pixels by Wardrobe.
 */
#include "view/style.h"

#include <fmt/core.h>

#include "view/sprite_loading.h"

namespace tl {
namespace {

constexpr Color kInk = Color::Rgb(0x1B1530);
constexpr Color kCream = Color::Rgb(0xFFF6E0);
constexpr Color kDeepBlue = Color::Rgb(0x1C2452);
constexpr Color kBrightBlue = Color::Rgb(0x3F7AD6);

constexpr float kSkinPixelsPerUnit = 2;
// Gives a border of 0, for pictures such as the tick and the joystick that have no corners to hold
// fixed.
constexpr float kUnsliced = 0;

// Makes looks of the pictures in "ui/skin/". A corner is the part, in canvas units, that does not stretch.
class Wardrobe {
public:
    explicit Wardrobe(SpriteLibrary& sprites) : sprites_(sprites) {}

    Look Still(std::string_view name, float corner) const {
        // The border counts picture pixels and its scale leads back to canvas units: a button's
        // corner of 22 becomes a border of 44, drawn at one half.
        return {.sprite = LoadImg(sprites_, fmt::format("ui/skin/{}", name)),
                .border = corner * kSkinPixelsPerUnit,
                .borderScale = 1 / kSkinPixelsPerUnit,
                .fill = kDeepBlue,
                .edge = Style::kFaint};
    }

    Skin Control(std::string_view name, float corner) const {
        // The number is padded to five digits, so the button's states are "button_00000" to
        // "button_00003". A missing picture leaves that state with an empty sprite, but with its
        // fill and edge set.
        const auto state = [&](int frame) { return Still(fmt::format("{}_{:05}", name, frame), corner); };
        return {.normal = state(0), .hover = state(1), .pressed = state(2), .disabled = state(3)};
    }

private:
    SpriteLibrary& sprites_;
};

constexpr float kRibbonCorner = 59;
constexpr float kPanelCorner = 44;
constexpr float kButtonCorner = 22;
constexpr float kHudCorner = 21;
constexpr float kTileCorner = 18;
constexpr float kWellCorner = 14;
constexpr float kBarCorner = 8;

// Each style is replaced as a whole: what is not named here takes the default of its type, not the
// theme's earlier value.
void SetTexts(Theme& theme) {
    theme.text = {.color = kCream, .outline = 1.5F, .outlineColor = kInk};
    // In the title face a capital N reads as a D, which a button's one word cannot afford.
    theme.buttonText = {
        .size = 28, .color = kCream, .bold = true, .align = anchor::kCentre, .outline = 2.5F, .outlineColor = kInk};
    theme.title = {.face = Typeface::Title,
                   .size = 52,
                   .color = Style::kGold,
                   .bold = true,
                   .align = anchor::kCentre,
                   .outline = 3.5F,
                   .outlineColor = kInk,
                   .shadow = {0, 3},
                   .shadowColor = kInk};
}

void DressControls(Theme& theme, const Wardrobe& wardrobe) {
    theme.panel = wardrobe.Still("panel", kPanelCorner);
    theme.button = wardrobe.Control("button", kButtonCorner);
    theme.field = wardrobe.Control("field", kWellCorner);
    // A copy of the field's hover look, so the field must be dressed first.
    theme.list = theme.field.hover;
    // Only these two states are set; an option's normal and disabled looks keep their defaults.
    theme.option = {.hover = Look::Plain(kBrightBlue, 6), .pressed = Look::Plain(kDeepBlue, 6)};
    theme.tick = wardrobe.Still("tick", kUnsliced);
    theme.track = wardrobe.Still("track", kBarCorner);
    theme.trackFill = wardrobe.Still("track_fill", kBarCorner);
    theme.handle = wardrobe.Control("handle", kUnsliced);
    theme.scrollHandle = wardrobe.Control("scroll_handle", kBarCorner);
    theme.joystickBase = wardrobe.Still("joystick_base", kUnsliced);
    theme.joystickKnob = wardrobe.Still("joystick_knob", kUnsliced);
    theme.accent = Style::kGold;
}

}  // namespace

Style::Style(SpriteLibrary& sprites, Theme& theme) {
    const Wardrobe wardrobe(sprites);
    SetTexts(theme);
    DressControls(theme, wardrobe);

    primaryButton = wardrobe.Control("primary_button", kButtonCorner);
    dangerButton = wardrobe.Control("danger_button", kButtonCorner);
    tile = wardrobe.Control("tile", kTileCorner);
    chosenTile = wardrobe.Control("chosen_tile", kTileCorner);
    roundButton = wardrobe.Control("round_button", kUnsliced);
    inset = wardrobe.Still("inset", kWellCorner);
    hudPanel = wardrobe.Still("hud_panel", kHudCorner);
    ribbon = wardrobe.Still("ribbon", kRibbonCorner);
    toolTip = wardrobe.Still("tool_tip", kWellCorner);
}

}  // namespace tl
