#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {
std::function<void(LogLevel, std::string_view)>& Capture() {
    static std::function<void(LogLevel, std::string_view)> c;
    return c;
}
LogLevel& MinLevel() {
    static LogLevel l = LogLevel::Normal;
    return l;
}
spdlog::logger& Logger() {
    // stderr, so that stdout stays clean for the JSON that the tools print.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("zentaro");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return *logger;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& c = Capture()) c(level, text);
    if (level < MinLevel()) return;
    switch (level) {
        case LogLevel::Normal: Logger().info("{}", text); break;
        case LogLevel::Warning: Logger().warn("{}", text); break;
        case LogLevel::Error: Logger().error("{}", text); break;
    }
}

void Log::SetCapture(std::function<void(LogLevel, std::string_view)> capture) { Capture() = std::move(capture); }
void Log::SetMinimumLevel(LogLevel level) { MinLevel() = level; }

}  // namespace engine
