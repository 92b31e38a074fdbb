/*
 * Checks that Input, which gathers reports between frames and shows them after each Poll, loses
 * nothing that begins and ends within one frame.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Input, ATapWithinOneFrameIsSeenHeldWhereItHappened) {
    Input input;
    input.ReportPointer({10, 10});
    input.ReportButton(true);
    input.ReportButton(false);
    input.ReportPointer({90, 90});
    input.Poll();
    EXPECT_TRUE(input.PointerPressed() && input.PointerHeld());
    // The release waited for this second Poll although it was reported along with the press, and
    // the move to {90, 90} waits for the third.
    input.Poll();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_EQ(input.Pointer(), (Vec2{10, 10}));
    input.Poll();
    EXPECT_EQ(input.Pointer(), (Vec2{90, 90}));
}

TEST(Input, AQuickChordIsSeenTogetherAndARepeatIsNoNewPress) {
    Input input;
    input.ReportKey(Key::LeftControl, true);
    input.Poll();
    input.ReportKey(Key::Digit1, true);
    input.ReportKey(Key::LeftControl, false);
    input.Poll();
    // Control was let go before this Poll but still counts as held in it, or the chord would be
    // missed.
    EXPECT_TRUE(input.Pressed(Key::Digit1) && input.ControlHeld());

    input.ReportKey(Key::Digit1, true);
    input.Poll();
    EXPECT_TRUE(input.Typed(Key::Digit1));
    EXPECT_FALSE(input.Pressed(Key::Digit1) || input.ControlHeld());
}

}  // namespace
}  // namespace tl
