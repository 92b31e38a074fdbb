/*
 * Empties SDL's event queue and passes what it finds to the reporting methods of Input, or to
 * System when the player quits. KeyOf translates a key in three steps: by its place on the
 * keyboard, then as a letter, then from a table of named keys. A key that none of them knows is
 * dropped. The focus is reported once, after the queue is empty.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "platform/system.h"

namespace tl {
namespace {

// Both ends are included. KeyOf counts on from firstKey by the distance from `first`, so the keys
// must follow each other in the same order as the scancodes.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// Digits go by their place, because some keyboards need Shift to type them.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},        {SDL_SCANCODE_0, SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Keypad1}, {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

// clang-format off
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_SPACE, Key::Space}, {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand}, {SDLK_RGUI, Key::RightCommand},
};
// clang-format on

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Places are tried first, so the key for 1 is Digit1 even on a layout where it types "&"
    // without Shift.
    for (const KeyRun& run : kKeyRuns) {
        if (key.scancode >= run.first && key.scancode <= run.last)
            return KeyAfter(run.firstKey, key.scancode - run.first);
    }
    // Letters go by what the layout types, not by place. Their key codes are consecutive, so "c"
    // is two after Key::A.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
    for (const auto& [code, named] : kNamedKeys) {
        if (code == key.sym) return named;
    }
    // Text that such a key types still arrives through SDL_TEXTINPUT.
    return std::nullopt;
}

Vec2 PointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void SdlInput::Gather() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: system_.Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While a key is held, SDL repeats SDL_KEYDOWN, and each repeat is reported as a
                // press too.
                if (const std::optional<Key> key = KeyOf(event.key.keysym)) ReportKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: ReportText(event.text.text); break;
            case SDL_MOUSEMOTION: ReportPointer(PointAt(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The middle button counts as a key and reports no position. Buttons other than it
                // and the left one do nothing.
                if (event.button.button == SDL_BUTTON_MIDDLE)
                    ReportKey(Key::MiddleButton, event.type == SDL_MOUSEBUTTONDOWN);
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // The pointer is moved first, so that the press or release counts at its own place
                // and not at that of the last motion.
                ReportPointer(PointAt(event.button.x, event.button.y));
                ReportButton(event.type == SDL_MOUSEBUTTONDOWN);
                break;
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // send.
            case SDL_MOUSEWHEEL: ReportWheel(event.wheel.preciseY); break;
            default: break;
        }
    }
    // A pointer that has left the window must not go on scrolling from its edge.
    ReportFocus(SDL_GetKeyboardFocus() && SDL_GetMouseFocus());
}

}  // namespace tl
