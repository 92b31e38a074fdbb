#pragma once

#include <memory>

#include "platform/log.h"

namespace tl {

// Writes to the standard error stream, from any thread.
class ConsoleLog : public Log {
public:
    ConsoleLog();
    ~ConsoleLog() override;

    void Write(LogLevel level, std::string_view line) override;

private:
    struct Writer;

    std::unique_ptr<Writer> writer_;
};

}  // namespace tl
