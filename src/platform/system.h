#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

enum class Reachability { None, MobileData, LocalNetwork };

// The remaining questions and requests to the machine.
class System {
public:
    virtual ~System() = default;

    // The frame loop ends after the current frame. Closing the window asks the same.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The player's language as a two-letter code, such as "en" or "zh".
    virtual std::string Locale() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Differs from run to run on a real machine.
    virtual std::uint64_t RandomSeed() = 0;

private:
    bool quitRequested_ = false;
};

}  // namespace tl
