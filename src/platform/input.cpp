/*
 * Turns reported events into one steady state per frame. The Report methods only queue; Poll then
 * applies events in order until MustWait holds one back, and that one and those behind it stay for
 * a later Poll.
 */
#include "platform/input.h"

#include <utility>

namespace tl {

void Input::Poll() {
    Gather();
    // Copied before any event is applied, since Pressed, Released and MustWait all compare the two
    // states.
    before_ = now_;
    typedKeys_.reset();
    typedText_.clear();
    wheel_ = 0;
    while (!events_.empty() && !MustWait(events_.front())) {
        Apply(events_.front());
        events_.pop_front();
    }
}

// An event waits for the next frame when it would hide or reorder something that happened in this one.
bool Input::MustWait(const Event& event) const {
    const bool buttonChanged = now_.button != before_.button;
    switch (event.kind) {
        case Event::Kind::Key:
            // A key changes at most once a frame: with down and up both queued, this Poll takes
            // the down and the next the up.
            if (Pressed(event.key) || Released(event.key)) return true;
            // A key going down waits behind text already typed. One going up waits while a key was
            // typed or the button changed, so with Control and C down, Control still reads as
            // held.
            return event.down ? !typedText_.empty() : typedKeys_.any() || buttonChanged;
        case Event::Kind::Pointer:
        case Event::Kind::Button: return buttonChanged;
        default: return false;
    }
}

void Input::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Key:
            now_.keys[Index(event.key)] = event.down;
            // A repeat sets this again though the key was already held, so Typed is true where
            // Pressed is not.
            typedKeys_[Index(event.key)] = event.down;
            break;
        case Event::Kind::Text: typedText_ += event.text; break;
        case Event::Kind::Pointer: pointer_ = event.value; break;
        case Event::Kind::Button: now_.button = event.down; break;
        case Event::Kind::Wheel: wheel_ += event.value.y; break;
    }
}

void Input::ReportKey(Key key, bool down) {
    events_.push_back({.kind = Event::Kind::Key, .key = key, .down = down});
}

void Input::ReportText(std::string text) {
    events_.push_back({.kind = Event::Kind::Text, .text = std::move(text)});
}

void Input::ReportPointer(Vec2 position) {
    events_.push_back({.kind = Event::Kind::Pointer, .value = position});
}

void Input::ReportButton(bool down) {
    events_.push_back({.kind = Event::Kind::Button, .down = down});
}

void Input::ReportWheel(float notches) {
    events_.push_back({.kind = Event::Kind::Wheel, .value = {0, notches}});
}

}  // namespace tl
