#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tl {

using AnalyticsValue = std::variant<std::string, int, float>;
// Named values, in the order in which they are sent.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

// The service that the game reports its use to. Nothing comes back from it.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void CustomEvent(std::string_view name, const AnalyticsFields& fields) = 0;
};

}  // namespace tl
