#pragma once
// The engine's log: three levels (normal, warning, error) on spdlog. Everything the game logs
// goes through here, so tests can capture it and a secret never reaches a sink by accident
// (callers redact; see Log::Redact).

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Normal = 0, Warning = 1, Error = 2 };

class Log {
public:
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Normal, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    static void Write(LogLevel level, std::string_view text);

    // Test hook: every line is also passed here (nullptr removes the hook).
    static void SetCapture(std::function<void(LogLevel, std::string_view)> capture);
    // Quiet mode (headless tools print JSON on stdout; the log goes to stderr regardless).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
