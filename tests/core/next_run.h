#pragma once

#include "support/simulation/test_match.h"

namespace tl {

// The game started anew on the same device: it knows only what reached the disk.
struct NextRun {
    explicit NextRun(TestContent& device, Resolution screen = TestMatch::kScreen)
        : store(device.dataFolder, device.log),
          content(device.log, device.clock, device.assets, store),
          general(content, store, device.log) {
        content.CreateBasicContent();
        content.UpdateLocalization();
        general.settings.resolutionsV2 = {{1280, 720}, {1920, 1080}};
        general.GetSettings(screen);
    }

    SettingsStore store;
    ManageContent content;
    General general;
};

}  // namespace tl
