#pragma once

#include <bitset>
#include <deque>
#include <string>

#include "platform/vec2.h"

namespace tl {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete, Backspace,
    Escape, Return, KeypadEnter, KeypadPlus, KeypadMinus, Minus, Equals, Space, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    MiddleButton,  // of the mouse
    Count
};
// clang-format on

// The key so many places further on: KeyAfter(Key::Digit0, 7) is the 7.
constexpr Key KeyAfter(Key first, int places) {
    return static_cast<Key>(static_cast<int>(first) + places);
}

// Keys and pointer as they stand this frame. A finger arrives as the pointer.
// The machine (or a test) reports what happens; it takes effect at the next Poll.
class Input {
public:
    virtual ~Input() = default;

    // Starts a frame. A tap quicker than a frame is spread over two, so every press is also seen held.
    void Poll();

    bool Held(Key key) const { return now_.keys[Index(key)]; }
    bool Pressed(Key key) const { return Held(key) && !before_.keys[Index(key)]; }
    bool Released(Key key) const { return !Held(key) && before_.keys[Index(key)]; }
    bool Typed(Key key) const { return typedKeys_[Index(key)]; }  // pressed, or repeating while held
    bool AnyKeyPressed() const { return (now_.keys & ~before_.keys).any(); }
    bool ShiftHeld() const { return Held(Key::LeftShift) || Held(Key::RightShift); }
    bool ControlHeld() const { return Held(Key::LeftControl) || Held(Key::RightControl); }
    bool AltHeld() const { return Held(Key::LeftAlt) || Held(Key::RightAlt); }
    const std::string& TypedText() const { return typedText_; }

    // In screen pixels from the TOP left.
    Vec2 Pointer() const { return pointer_; }
    bool PointerHeld() const { return now_.button; }
    bool PointerPressed() const { return now_.button && !before_.button; }
    bool PointerReleased() const { return !now_.button && before_.button; }
    // Notches turned this frame, positive away from the player.
    float Wheel() const { return wheel_; }
    bool HasFocus() const { return hasFocus_; }

    void ReportKey(Key key, bool down);
    void ReportText(std::string text);
    void ReportPointer(Vec2 position);
    void ReportButton(bool down);
    void ReportWheel(float notches);
    void ReportFocus(bool hasFocus) { hasFocus_ = hasFocus; }

protected:
    // Reports whatever the machine has queued.
    virtual void Gather() {}

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    struct Switches {
        KeySet keys;
        bool button = false;
    };

    struct Event {
        enum class Kind { Key, Text, Pointer, Button, Wheel } kind;
        Key key = Key::Count;
        bool down = false;
        Vec2 value;
        std::string text;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    bool MustWait(const Event& event) const;
    void Apply(const Event& event);

    std::deque<Event> events_;
    Switches now_;
    Switches before_;
    KeySet typedKeys_;
    std::string typedText_;
    Vec2 pointer_;
    float wheel_ = 0;
    bool hasFocus_ = true;
};

}  // namespace tl
