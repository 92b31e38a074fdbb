#include "platform/media_headers.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tl {
namespace {

using namespace std::string_view_literals;

// A sheet that fails this is not read, and the game's own sheet ends the start, so a text that is whole must pass.
TEST(Utf8, TakesWholeTextAndNoBytesOutsideACharacter) {
    const struct {
        std::string_view bytes;
        bool isText;
    } cases[] = {
        {"", true},
        {",menus_start,,\"开始\"\r\n", true},
        {"\xF0\x9F\x8F\xB0 \xEF\xBB\xBF", true},
        {"a\0b"sv, true},
        {"\x80", false},              // a continuation without its lead
        {"\xE5\xBC", false},          // a character cut short at the end
        {"\xE5\x41\x80", false},      // one cut short by another
        {"\xC0\xAF", false},          // a slash in more bytes than it needs
        {"\xED\xA0\x80", false},      // half of a UTF-16 pair
        {"\xF4\x90\x80\x80", false},  // past the last character
        {"\xFF", false},
    };
    for (const auto& [bytes, isText] : cases) EXPECT_EQ(IsUtf8(bytes), isText) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace tl
