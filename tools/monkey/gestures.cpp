/*
 * Turns dice rolls into pointer, wheel, key and text reports to the platform's input, and runs
 * frames between them so that the game sees them. PressSomeWidget walks the canvas for widgets
 * that can be reached and picks one by weight. The map gestures choose pixels where things stand,
 * or plain random ones. Clicks go through Drag, which runs the frames, while Hold only reports
 * keys, so its callers must run frames between down and up. The dice and the press counts in the
 * record are shared by the whole monkey.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets.h"
#include "monkey/monkey.h"
#include "support/app/test_game.h"

namespace tl {
namespace {

struct Leaning {
    std::string_view name;
    // A weight against the other candidates on screen, not a chance: a 12 is picked twice as often
    // as a 6 beside it.
    float appeal;
};

// Left to chance alone, it would seldom get into a match and never stay there.
constexpr std::array<Leaning, 17> kLeanings{{{"Continue", 12},
                                             {"Start", 12},
                                             {"NewGame", 6},
                                             {"Watch", 6},
                                             {"SaveGame", 5},
                                             {"SaveGameTry", 4},
                                             {"LoadGame", 3},
                                             {"Load", 4},
                                             {"ToggleCheatMenu", 8},
                                             {"UnlockAll", 6},
                                             {"WinGame", 6},
                                             {"Vault", 4},
                                             {"Back", 3},
                                             {"Settings", 2},
                                             {"MenuButton", 2},
                                             {"Restart", 0.7F},
                                             {"Quit", 1.5F}}};

constexpr std::array kUsefulKeys{Key::Escape, Key::Return, Key::Q,      Key::E,      Key::F5,
                                 Key::F7,     Key::P,      Key::Digit1, Key::Digit2, Key::Backspace};
constexpr std::array kModifiers{Key::LeftShift, Key::LeftControl, Key::LeftAlt};
// Among these are markup, a path, characters of several bytes, a byte that is not valid UTF-8 and
// a number too large for 32 bits.
constexpr std::array kOddTexts{"a", "7", " ", "../", "<b>", "</color>", "{}", "王", "😀", "\xff", "99999999999", "-"};

template <typename... Kinds>
bool IsAnyOf(const Widget& widget) {
    return (dynamic_cast<const Kinds*>(&widget) || ...);
}

bool AnswersThePointer(const Widget& widget) {
    return widget.onClick || widget.onPress || IsAnyOf<Button, Toggle, Slider, Dropdown, InputField, Joystick>(widget);
}

// The hit may be a child, such as a label on its button, so the search climbs from it. Only the
// centre is tested, because that is where the press will land.
bool IsUncovered(const Widget& widget, Canvas& canvas) {
    const Widget* hit = canvas.HitTest(widget.Bounds().Centre());
    while (hit && hit != &widget) hit = hit->Parent();
    return hit != nullptr;
}

void CollectPressable(const Widget& widget, Canvas& canvas, std::vector<const Widget*>& found) {
    // A hidden or disabled widget takes its whole subtree out of the search.
    if (!widget.visible || !widget.enabled) return;
    if (AnswersThePointer(widget) && IsUncovered(widget, canvas)) found.push_back(&widget);
    for (const Widget* child : widget.Children()) CollectPressable(*child, canvas, found);
}

// Falls back on the closest named ancestor, so the unnamed parts of a widget share its weight and
// its count. The result is empty if nothing up to the root has a name.
const std::string& NearestName(const Widget& widget) {
    return widget.name.empty() && widget.Parent() ? NearestName(*widget.Parent()) : widget.name;
}

}  // namespace

// Returns false when nothing can be pressed, which ActInMenus counts towards a dead end.
bool Monkey::PressSomeWidget() {
    Canvas& canvas = game_->game.engine.canvas;
    std::vector<const Widget*> candidates;
    CollectPressable(canvas, canvas, candidates);

    const Widget* chosen = nullptr;
    float total = 0;
    for (const Widget* candidate : candidates) {
        const float appeal = AppealOf(*candidate);
        total += appeal;
        // A weighted choice in one pass: the candidate replaces the earlier choice with the chance
        // appeal / total. With weights 12 and 4, the first is taken at once and the second
        // displaces it 4 times in 16, leaving 12 in 16 for the first.
        if (dice_.Value() * total < appeal) chosen = candidate;
    }
    if (!chosen) return false;

    // The name and bounds are read before any input is sent, since chosen points into the live
    // widget tree and the gestures below run frames.
    ++record.presses[NearestName(*chosen)];
    const Vec2 pixel = canvas.CanvasToScreen(chosen->Bounds().Centre());
    const bool wantsDebugMode = !game_->general.developer.debugMode && chosen->name == "Settings";
    if (IsAnyOf<Slider, Joystick>(*chosen)) {
        Drag(pixel, SomePixel(), dice_.Range(1, 5));
    } else if (Chance(wantsDebugMode ? 0.6F : 0.02F)) {
        PressWithDebugKeys(pixel);
    } else {
        Click(pixel);
    }
    return true;
}

float Monkey::AppealOf(const Widget& widget) {
    const std::string& name = NearestName(widget);
    const auto leaning = std::ranges::find(kLeanings, name, &Leaning::name);
    if (leaning != kLeanings.end()) return leaning->appeal;
    const auto pressed = record.presses.find(name);
    // An unlisted name loses appeal as it is pressed, so that rarer widgets get their turn: 3.5
    // before the first press, 2 after three, 0.8 after 99, and towards 0.5 from there.
    return 0.5F + 3 / std::sqrt(1.0F + static_cast<float>(pressed == record.presses.end() ? 0 : pressed->second));
}

void Monkey::PressWithDebugKeys(Vec2 pixel) {
    const std::vector keys{Key::LeftControl, Key::LeftShift, Key::D, Key::N};
    Hold(keys, true);
    Click(pixel);
    Hold(keys, false);
}

void Monkey::WorkTheMap() {
    std::vector<Key> modifiers;
    if (Chance(0.2F)) modifiers.push_back(dice_.Pick(kModifiers));
    Hold(modifiers, true);

    const Vec2 place = SomePlaceOnTheMap();
    const float roll = dice_.Value();
    if (roll < 0.65F) {
        for (int clicks = dice_.Range(1, 3); clicks > 0; --clicks) Click(place);
    } else if (roll < 0.85F) {
        Drag(SomePixel(), SomePixel(), 1);
    } else if (roll < 0.92F) {
        // Equal ends make this a long press: with a draw of 10, the button stays down for 11
        // frames.
        Drag(place, place, dice_.Range(5, 40));
    } else {
        game_->platform.input.ReportWheel(dice_.Between(-6, 6));
    }
    Hold(modifiers, false);
}

// Several things at once and nothing let go in order, as a cat on the keyboard would do it.
void Monkey::Fumble() {
    Input& input = game_->platform.input;
    std::vector<Key> held;
    for (int slips = dice_.Range(2, 8); slips > 0; --slips) {
        switch (dice_.Range(0, 6)) {
            // The factor can carry the pointer off the screen on either side: 1800 times 1.4 is
            // 2520 on a screen 1920 wide.
            case 0: input.ReportPointer(SomePixel() * dice_.Between(-0.2F, 1.4F)); break;
            case 1: input.ReportButton(Chance(0.6F)); break;
            case 2: input.ReportWheel(dice_.Between(-12, 12)); break;
            case 3: input.ReportKey(held.emplace_back(dice_.Pick(kUsefulKeys)), true); break;
            case 4: PressSomeWidget(); break;
            default: Frames(1); break;
        }
    }
    // Every key pressed here is let go, and the button too, or they would stay down into the next
    // act.
    Hold(held, false);
    input.ReportButton(false);
}

void Monkey::TapSomeKey() {
    std::vector<Key> keys;
    if (Chance(0.3F)) keys.push_back(dice_.Pick(kModifiers));
    keys.push_back(Chance(0.6F) ? dice_.Pick(kUsefulKeys) : Key{dice_.Range(0, static_cast<int>(Key::Count))});
    Hold(keys, true);
    Frames(dice_.Range(1, 4));
    Hold(keys, false);
}

void Monkey::TypeSomething() {
    if (Chance(0.3F)) return TapSomeKey();
    // No frame runs between the pieces, so they all wait for the frames at the end of Act.
    for (int pieces = dice_.Range(1, 12); pieces > 0; --pieces) game_->platform.input.ReportText(dice_.Pick(kOddTexts));
}

void Monkey::PanToOwnThing() {
    const Player* you = game_->general.locallyControlledPlayer;
    if (!you || you->things.empty()) return;
    Input& input = game_->platform.input;
    input.ReportPointer(game_->PixelOf(dice_.Pick(you->things)->currentPos));
    Hold({Key::MiddleButton}, true);
    // This frame shows the game the button going down over the thing, before the pointer moves to
    // the middle of the screen.
    Frames(1);
    input.ReportPointer(game_->platform.screen.size / 2);
    Frames(1);
    Hold({Key::MiddleButton}, false);
}

void Monkey::Click(Vec2 pixel) {
    Drag(pixel, pixel, 1);
}

void Monkey::Drag(Vec2 from, Vec2 to, int frames) {
    Input& input = game_->platform.input;
    input.ReportPointer(from);
    input.ReportButton(true);
    Frames(1);
    // A plain click skips this step and takes two frames in all. A drag over 5 frames takes 7.
    if (from != to || frames > 1) {
        input.ReportPointer(to);
        Frames(frames);
    }
    input.ReportButton(false);
    // The release needs a frame of its own, or the next click of a series would press again before
    // the game saw it.
    Frames(1);
}

void Monkey::Hold(const std::vector<Key>& keys, bool down) {
    for (Key key : keys) game_->platform.input.ReportKey(key, down);
}

Vec2 Monkey::SomePixel() {
    const Vec2 size = game_->platform.screen.size;
    const float x = dice_.Between(0, size.x);
    return {x, dice_.Between(0, size.y)};
}

Vec2 Monkey::SomePlaceOnTheMap() {
    const Rect screen = Rect::At({}, game_->platform.screen.size);
    // Null lets things of all players count, which is also the outcome when there is no local
    // player.
    const Player* only = Chance(0.5F) ? game_->general.locallyControlledPlayer : nullptr;
    std::vector<Vec2> inView;
    for (const Thing* thing : game_->general.allThings) {
        if (only && thing->player != only) continue;
        const Vec2 pixel = game_->PixelOf(thing->currentPos);
        if (thing->tract->isVisible && screen.Contains(pixel)) inView.push_back(pixel);
    }
    // The test for an empty list comes first, so Pick has something to choose from.
    return inView.empty() || Chance(0.25F) ? SomePixel() : dice_.Pick(inView);
}

}  // namespace tl
