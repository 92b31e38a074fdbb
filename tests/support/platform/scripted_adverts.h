#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/stand_in_adverts.h"

namespace tl {

// A Java side that has every class and does as the test says. Left alone, it plays rewarded videos as the desktop does.
class ScriptedJavaBridge : public StandInJavaBridge {
public:
    bool IsDebugBuild() const override { return debugBuild; }
    Fallible<std::optional<JavaObject>> CurrentActivity() override;
    Fallible<std::optional<JavaClass>> FindClass(std::string_view name) override;
    Fallible<bool> CallStatic(const JavaClass& type, std::string_view method,
                              const std::vector<JavaArgument>& arguments) override;

    // Those since the last time, each as `method(activity, "text", true, 2)`.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    bool debugBuild = false;
    bool hasActivity = true;
    bool hasClasses = true;
    bool playsVideos = true;
    std::set<std::string, std::less<>> answerTrue;  // methods
    std::set<std::string, std::less<>> failing;     // methods, classes or "activity"; the message is "boom"
    std::string lastClassCalled;

private:
    std::optional<std::string> FailureOf(std::string_view what) const;

    std::vector<std::string> calls_;
};

// An in-process SDK whose adverts do nothing until the test posts their events.
class ScriptedAdSdk : public AdSdk {
public:
    bool IsInitialized() const override { return initializations > 0; }
    void Initialize() override { ++initializations; }
    std::unique_ptr<SdkAd> Create(const SdkAdRequest& request) override;

    void PostToNewest(SdkEvent event, std::string text = {}) {
        Post(*alive.at(alive.size() - 1), event, std::move(text));
    }

    int initializations = 0;
    bool adsAreValid = true;
    std::vector<const SdkAd*> alive;
    std::vector<SdkAdRequest> loads;
    std::vector<BannerPlace> shows;
};

// Answers at once from a table; any other address fails.
class ScriptedHttp : public Http {
public:
    std::unique_ptr<Download> Get(std::string_view url, HttpLimits limits) override;

    std::map<std::string, std::string, std::less<>> replies;
    std::vector<std::string> requests;
};

}  // namespace tl
