#include "platform/file_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tl {
namespace {

using Json = nlohmann::ordered_json;

std::string Timestamp(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace

void FileAnalytics::CustomEvent(std::string_view name, const AnalyticsFields& fields) {
    Json values = Json::object();
    for (const auto& [key, value] : fields)
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    const Json event{{"time", Timestamp(clock_.LocalTime())}, {"user", userId_}, {"event", name}, {"values", values}};

    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!Append(line) && !std::exchange(hasWarned_, true)) log_.Warning("Could not write to {}", kFile);
}

bool FileAnalytics::Append(std::string_view line) {
    if (!size_) size_ = dataFolder_.Read(kFile).value_or("").size();
    if (*size_ + line.size() > kLargestFile) {
        if (dataFolder_.Exists(kFile) && !dataFolder_.Rename(kFile, kFormerFile)) return false;
        size_ = 0;
    }
    if (!dataFolder_.Append(kFile, line)) return false;
    *size_ += line.size();
    return true;
}

}  // namespace tl
