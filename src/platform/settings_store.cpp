#include "platform/settings_store.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace tl {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "settings.json";
constexpr std::string_view kDamagedFile = "settings.damaged.json";

template <typename T, typename Values>
T ValueOr(const Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

template <typename Values>
std::optional<Values> Parse(const std::string& text) {
    const Json stored = Json::parse(text, nullptr, false);
    if (!stored.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer() && std::in_range<int>(value.template get<std::int64_t>())) {
            values[key] = value.template get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.template get<float>();
        } else if (value.is_string()) {
            values[key] = value.template get<std::string>();
        } else if (!value.is_null()) {  // a float that was not finite is stored as null
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace

SettingsStore::SettingsStore(Files& dataFolder, Log& log) : dataFolder_(dataFolder), log_(log) {
    if (!dataFolder_.Exists(kFile)) return;
    if (auto stored = Parse<decltype(values_)>(dataFolder_.Read(kFile).value_or(""))) {
        values_ = std::move(*stored);
    } else if (dataFolder_.Rename(kFile, kDamagedFile)) {
        log_.Warning("The settings are damaged; they were kept as {} and the defaults apply", kDamagedFile);
    } else {
        log_.Warning("The settings are damaged and could not be kept aside; the defaults apply");
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values_, key, std::string(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void SettingsStore::DeleteAll() {
    values_.clear();
}

bool SettingsStore::Save() {
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    if (dataFolder_.Write(kFile, stored.dump(1, '\t', false, Json::error_handler_t::replace))) return true;
    log_.Error("The settings could not be saved");
    return false;
}

}  // namespace tl
