/*
 * Passes each line to an spdlog logger on standard error, whose sink locks so that threads can
 * write at once.
 */
#include "platform/desktop/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tl {

struct ConsoleLog::Writer {
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

ConsoleLog::ConsoleLog() : writer_(std::make_unique<Writer>()) {
    writer_->logger.set_pattern("%T.%e %^%l%$: %v");
}

ConsoleLog::~ConsoleLog() = default;

void ConsoleLog::Write(LogLevel level, std::string_view line) {
    using spdlog::level::level_enum;
    // The line goes in as a finished message, not as a format, so braces in it are printed as they
    // stand.
    writer_->logger.log(level == LogLevel::Error     ? level_enum::err
                        : level == LogLevel::Warning ? level_enum::warn
                                                     : level_enum::info,
                        spdlog::string_view_t(line));
}

}  // namespace tl
