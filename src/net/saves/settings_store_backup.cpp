/*
 * Keeps integer settings in a small INI file as well as in the settings store. Nothing is cached:
 * each call parses the file anew, and SetInt then writes all of it back with one entry changed.
 */
#include "net/saves/settings_store_backup.h"

#include <fmt/core.h>
#include <ini.h>

#include <charconv>
#include <map>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tl {
namespace {

constexpr const char* kSection = "Player";

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// A line that makes no sense is passed over.
Sections ReadSections(const Files& dataFolder) {
    // The parser takes a plain function pointer, so the lambda captures nothing and gets the map
    // through the void pointer. Returning 1 tells it that the line was accepted. When a key occurs
    // twice, the later value wins.
    const auto keep = [](void* sections, const char* section, const char* key, const char* value) {
        if (key && value) (*static_cast<Sections*>(sections))[section][key] = value;
        return 1;
    };
    Sections sections;
    ini_parse_string(dataFolder.Read(SettingsStoreBackup::kPrefsFileName).value_or("").c_str(), keep, &sections);
    return sections;
}

// Both maps are sorted, so sections and keys come out in alphabetical order. Comments in the file
// are lost, as ReadSections does not keep them.
std::string ToText(const Sections& sections) {
    std::string text;
    for (const auto& [name, entries] : sections) {
        text += fmt::format("[{}]\n", name);
        for (const auto& [key, value] : entries) text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

}  // namespace

void SettingsStoreBackup::SetInt(std::string_view key, int value) {
    store_.SetInt(key, value);
    store_.Save();

    Sections sections = ReadSections(dataFolder_);
    sections[kSection][std::string(key)] = std::to_string(value);
    if (!dataFolder_.Write(kPrefsFileName, ToText(sections))) log_.Error("{} could not be written", kPrefsFileName);
}

int SettingsStoreBackup::GetInt(std::string_view key, int fallback) const {
    const std::string text = ReadSections(dataFolder_)[kSection][std::string(key)];
    // The fallback survives whenever from_chars finds no number that fits: for a missing key,
    // whose text is empty, for "abc" and for 99999999999. Text after a number is ignored, so
    // "12abc" gives 12.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace tl
