#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tl {

class Files;
class General;

// For hunting down why two peers' matches have parted: a description of the whole match after each of the last steps.
class LocalLog {
public:
    explicit LocalLog(General& general) : general_(general) {}

    // Only while the developer switch `recordLocalLog` is on.
    void UpdateLocalLog();
    // Appends the kept steps to this run's file. `folderName` is only for telling where that is.
    void SaveLocalLog(Files& dataFolder, std::string_view folderName, int sessionRandomNumber) const;

private:
    General& general_;
    std::deque<std::string> entries_;
};

}  // namespace tl
