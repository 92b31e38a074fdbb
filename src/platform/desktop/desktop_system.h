#pragma once

#include "platform/system.h"

namespace tl {

class Files;
class Log;

class DesktopSystem : public System {
public:
    DesktopSystem(Files& dataFolder, Log& log) : dataFolder_(dataFolder), log_(log) {}

    std::string Locale() const override;
    // Drawn once and kept in the data folder, so that it tells nothing about the machine.
    std::string DeviceId() const override;
    Reachability NetworkReachability() const override;
    void OpenUrl(std::string_view url) override;
    std::uint64_t RandomSeed() override;

private:
    Files& dataFolder_;
    Log& log_;
};

}  // namespace tl
