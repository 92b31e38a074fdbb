/*
 * Reads translation sheets into pairs of key and text, and writes lines in the same format.
 * ReadTranslations cuts the sheet with ReadLines and each line with SplitLine, then picks the
 * fields by column. The views from ReadLines and LanguageName point into the sheet passed in, so
 * its text must outlive them.
 */
#include "content/csv_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tl::csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kCharactersBeforeName = 15;
constexpr std::size_t kKeyColumn = 1;
constexpr std::size_t kTextColumn = 3;
constexpr int kLeastSuggestedLimit = 10;

// In UTF-8 the later bytes of a character have 10 as their top bits. "é" is C3 A9: C3 counts, A9
// does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// For 12 in steps of 5, 2.4 is rounded up to 3, which gives 15; 10 stays 10.
int CeilToMultiple(float value, int step) {
    return static_cast<int>(std::ceil(value / static_cast<float>(step))) * step;
}

std::vector<std::string> SplitAtCommas(std::string_view line) {
    // Starting with one field means that an empty line still gives one empty field, never none.
    std::vector<std::string> fields(1);
    for (const char byte : line) {
        if (byte == ',') {
            fields.emplace_back();
        } else {
            fields.back() += byte;
        }
    }
    return fields;
}

}  // namespace

std::vector<std::string_view> ReadLines(std::string_view sheet) {
    if (sheet.starts_with(kByteOrderMark)) sheet.remove_prefix(kByteOrderMark.size());

    std::vector<std::string_view> lines;
    while (!sheet.empty()) {
        lines.push_back(sheet.substr(0, sheet.find_first_of("\r\n")));
        sheet.remove_prefix(lines.back().size());
        // Checked in this order, a carriage return with its line feed counts as one ending and
        // adds no empty line.
        if (sheet.starts_with('\r')) sheet.remove_prefix(1);
        if (sheet.starts_with('\n')) sheet.remove_prefix(1);
    }
    return lines;
}

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> fields = SplitAtCommas(line);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!fields[i].starts_with('"')) continue;
        for (std::size_t next = i + 1; next < fields.size(); ++next) {
            // A fourth field "x, y" arrives as two pieces and is joined again here. The leftover
            // piece lands in the fifth column, which ReadTranslations does not read.
            fields[i] += "," + fields[next];
            if (fields[next].find('"') != std::string::npos) break;
        }
    }
    for (std::string& field : fields) std::erase(field, '"');
    return fields;
}

std::vector<Translation> ReadTranslations(std::string_view sheet) {
    std::vector<Translation> translations;
    for (const std::string_view line : ReadLines(sheet)) {
        const std::vector<std::string> fields = SplitLine(line);
        if (fields.size() > kTextColumn) translations.push_back({fields[kKeyColumn], fields[kTextColumn]});
    }
    return translations;
}

std::string_view LanguageName(std::string_view sheet) {
    const std::vector<std::string_view> lines = ReadLines(sheet);
    if (lines.empty()) return {};

    const std::string_view first = lines.front();
    int characters = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (StartsCharacter(first[i]) && ++characters > kCharactersBeforeName) return first.substr(i);
    }
    return {};
}

int CeilTo5(float value) {
    return CeilToMultiple(value, 5);
}

int CeilTo2(float value) {
    return CeilToMultiple(value, 2);
}

std::string ExportLine(std::string_view key, std::optional<int> charLimit, std::string_view text) {
    const auto length = static_cast<float>(std::count_if(text.begin(), text.end(), StartsCharacter));
    // A text of 12 characters suggests 15, one of 3 suggests the least, 10.
    const int limit = charLimit.value_or(std::max(kLeastSuggestedLimit, CeilTo5(length)));

    // The lone quote is the first column: a key that opened with one would be joined with the fields after it.
    return fmt::format("\",{}\",\"{}\",\"{}\"\n", key, limit, text);
}

}  // namespace tl::csv
