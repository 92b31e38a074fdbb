#pragma once

#include "platform/ad_sdk.h"
#include "platform/java_bridge.h"

namespace tl {

// The Java side of a machine without one. It knows the game's own ad bridge and no other class. A rewarded video is
// played by the game's stand-in, so that whatever videos unlock can be had; every other advert comes to nothing.
class StandInJavaBridge : public JavaBridge {
public:
    bool IsDebugBuild() const override;
    Fallible<std::optional<JavaObject>> CurrentActivity() override { return {JavaObject::Activity}; }
    Fallible<std::optional<JavaClass>> FindClass(std::string_view name) override;
    Fallible<bool> CallStatic(const JavaClass& type, std::string_view method,
                              const std::vector<JavaArgument>& arguments) override;

private:
    void PlayVideo(const std::string& positionId);
};

// An SDK whose network never has an advert: every load fails.
class StandInAdSdk : public AdSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    std::unique_ptr<SdkAd> Create(const SdkAdRequest& request) override;

private:
    bool initialized_ = false;
};

}  // namespace tl
