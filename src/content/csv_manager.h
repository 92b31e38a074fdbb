#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The format of a translation sheet: UTF-8 lines of "anything,key,character limit,text". The first line carries the
// language's name from its 16th character on.

namespace tl::csv {

struct Translation {
    std::string key;
    std::string text;
};

// A line ends in a line feed, a carriage return or both. A leading byte-order mark is dropped.
std::vector<std::string_view> ReadLines(std::string_view sheet);

// Splits at every comma. A field after the first that opens with a quote also takes in those that follow, up to the
// next that holds a quote; they stay in the list as well. All quotes are then removed.
std::vector<std::string> SplitLine(std::string_view line);

// In the order of the lines, leaving out those with too few fields.
std::vector<Translation> ReadTranslations(std::string_view sheet);

// Empty when the first line is too short to hold one.
std::string_view LanguageName(std::string_view sheet);

// Round a length up to a character limit.
int CeilTo5(float value);
int CeilTo2(float value);

// Without a limit, the line suggests one from the length of the text.
std::string ExportLine(std::string_view key, std::optional<int> charLimit, std::string_view text);

}  // namespace tl::csv
