#pragma once

#include <optional>

#include "content/manage_content.h"
#include "platform/settings_store.h"
#include "support/platform/manual_clock.h"
#include "support/platform/memory_files.h"
#include "support/platform/memory_log.h"

namespace tl {

// Every catalogue and every phrase, in English, on a platform held in memory.
struct TestContent {
    // Unless a date is given, it is one on which nothing seasonal is on offer.
    explicit TestContent(std::optional<DateTime> today = {}) {
        if (today) clock.localTime = *today;
        content.CreateBasicContent();
        content.UpdateLocalization();
    }

    MemoryLog log;
    ManualClock clock;
    MemoryFiles assets;
    MemoryFiles dataFolder;
    SettingsStore settings{dataFolder, log};
    ManageContent content{log, clock, assets, settings};
};

}  // namespace tl
