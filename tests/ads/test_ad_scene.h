#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_scene.h"
#include "platform/settings_store.h"
#include "support/engine/ui_driver.h"

namespace tl {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty advertising scene on the in-memory machine, without a game around it.
struct TestAdScene {
    // Java calls back, and the frame that delivers it runs.
    void CallBack(std::string_view object, std::string_view method, std::string_view text = {}) {
        java.Post(object, method, text);
        driver.Frames();
    }

    MemoryPlatform platform;
    ScriptedJavaBridge& java = platform.java;
    ScriptedAdSdk& sdk = platform.adSdk;
    MemoryLog& log = platform.log;
    Engine engine{platform.Bundle()};
    SettingsStore store{platform.dataFolder, log};
    AdScene scene{engine, store};
    UiDriver driver{platform, engine, [this] { scene.Update(); }};
};

}  // namespace tl
