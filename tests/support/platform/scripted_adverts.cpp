/*
 * Answers Java calls, advert requests and downloads from switches and tables that the test sets,
 * and records what was asked. Adverts enter themselves in their SDK's list while they live, so the
 * test can post events to them. Downloads are finished as soon as they are made.
 */
#include "support/platform/scripted_adverts.h"

#include <fmt/format.h>

namespace tl {
namespace {

// Visits a Java argument to write it as it appears in a recorded call. Text gets quotes, so "1"
// and 1 stay distinct; numbers and booleans fall to the generic overload.
struct Spelling {
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(JavaObject object) const { return object == JavaObject::Null ? "null" : "activity"; }
    std::string operator()(auto plain) const { return fmt::to_string(plain); }
};

class ScriptedAd : public SdkAd {
public:
    // Added at the end, so the last in the list is the newest. The SDK must outlive the advert,
    // whose destructor reaches into it.
    ScriptedAd(ScriptedAdSdk& sdk, SdkAdRequest request) : sdk_(sdk), request_(std::move(request)) {
        sdk_.alive.push_back(this);
    }
    ~ScriptedAd() override { std::erase(sdk_.alive, this); }

    void Load() override { sdk_.loads.push_back(request_); }
    bool IsValid() const override { return sdk_.adsAreValid; }
    bool Show(BannerPlace place) override {
        sdk_.shows.push_back(place);
        return true;
    }

private:
    ScriptedAdSdk& sdk_;
    SdkAdRequest request_;
};

struct FinishedDownload : Download {
    bool IsDone() const override { return true; }
    std::optional<std::string> Text() const override { return text; }

    // Stays empty when no reply was found, which marks the download as failed although it is done.
    std::optional<std::string> text;
};

}  // namespace

Fallible<std::optional<JavaObject>> ScriptedJavaBridge::CurrentActivity() {
    // Without an activity there is neither a value nor a failure, unless "activity" is also in
    // `failing`.
    if (!hasActivity || FailureOf("activity")) return {.failure = FailureOf("activity")};
    return {JavaObject::Activity};
}

Fallible<std::optional<JavaClass>> ScriptedJavaBridge::FindClass(std::string_view name) {
    if (!hasClasses || FailureOf(name)) return {.failure = FailureOf(name)};
    return {JavaClass{std::string(name)}};
}

Fallible<bool> ScriptedJavaBridge::CallStatic(const JavaClass& type, std::string_view method,
                                              const std::vector<JavaArgument>& arguments) {
    std::vector<std::string> spelled;
    spelled.reserve(arguments.size());
    for (const JavaArgument& argument : arguments) spelled.push_back(std::visit(Spelling{}, argument));
    // Recorded before the outcome is chosen, so calls that fail are listed too.
    calls_.push_back(fmt::format("{}({})", method, fmt::join(spelled, ", ")));
    lastClassCalled = type.name;

    // A failure wins over `answerTrue`, and that over the desktop's behaviour. A method in both
    // sets fails.
    if (FailureOf(method)) return {.failure = FailureOf(method)};
    if (answerTrue.contains(method)) return {true};
    return playsVideos ? StandInJavaBridge::CallStatic(type, method, arguments) : Fallible<bool>{};
}

std::optional<std::string> ScriptedJavaBridge::FailureOf(std::string_view what) const {
    if (!failing.contains(what)) return std::nullopt;
    return "boom";
}

std::unique_ptr<SdkAd> ScriptedAdSdk::Create(const SdkAdRequest& request) {
    return std::make_unique<ScriptedAd>(*this, request);
}

std::unique_ptr<Download> ScriptedHttp::Get(std::string_view url, HttpLimits /*limits*/) {
    requests.emplace_back(url);
    auto download = std::make_unique<FinishedDownload>();
    if (const auto reply = replies.find(url); reply != replies.end()) download->text = reply->second;
    return download;
}

}  // namespace tl
