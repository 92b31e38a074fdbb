/*
 * Stores the last user id and appends each custom event, with its fields, to a public list that a
 * test reads back, whole or as names in the order sent.
 */
#pragma once

#include "platform/analytics.h"

namespace tl {

class MemoryAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsFields fields;
    };

    void SetUserId(std::string_view id) override { userId = id; }
    void CustomEvent(std::string_view name, const AnalyticsFields& fields) override {
        events.push_back({std::string(name), fields});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }

    std::string userId;
    std::vector<Event> events;
};

}  // namespace tl
