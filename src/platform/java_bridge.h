#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/fallible.h"

namespace tl {

// The Java class through which the game's own adverts go, and the object that it reports to.
inline constexpr std::string_view kAdBridgeClass = "com.qorv.ondraad.OndraAdBridge";
inline constexpr std::string_view kAdFacadeObject = "OnderADMangger";

enum class JavaObject { Null, Activity };
using JavaArgument = std::variant<std::string, bool, std::int32_t, JavaObject>;

struct JavaClass {
    std::string name;
};

// A callback from Java: an operation of a named object, with one text.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string text;
};

// What the game shows in a rewarded video's place on a machine that has none.
class VideoStandIn {
public:
    virtual ~VideoStandIn() = default;

    virtual bool StandsInFor(std::string_view positionId) const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play(std::function<void()> ended) = 0;
};

// Android's Java side. Its callbacks wait here until the game takes them, so none arrives inside a call.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool IsDebugBuild() const = 0;
    virtual Fallible<std::optional<JavaObject>> CurrentActivity() = 0;
    virtual Fallible<std::optional<JavaClass>> FindClass(std::string_view name) = 0;
    // A method without a result gives false.
    virtual Fallible<bool> CallStatic(const JavaClass& type, std::string_view method,
                                      const std::vector<JavaArgument>& arguments) = 0;

    void Post(std::string_view object, std::string_view method, std::string_view text = {}) {
        messages_.push_back({std::string(object), std::string(method), std::string(text)});
    }
    std::vector<JavaMessage> TakeMessages() { return std::exchange(messages_, {}); }

    VideoStandIn* videoStandIn = nullptr;  // plugged in by the game

private:
    std::vector<JavaMessage> messages_;
};

}  // namespace tl
