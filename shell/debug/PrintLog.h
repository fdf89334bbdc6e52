#pragma once
// The game's logging front: writes to the engine log at the matching level while logging is on
// (the default) and repeats every written line on OnLogMessage(), for on-screen consoles.
// StopLog() silences both; StartLog() turns them back on.

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include "engine/core/Services.h"

class PrintLog {
public:
    PrintLog() = delete;

    // Accepts text or anything fmt can format; a null C string is written as "null".
    template <typename T>
    static void Log(const T& value) {
        Write(engine::LogLevel::Normal, Text(value));
    }
    template <typename T>
    static void Warning(const T& value) {
        Write(engine::LogLevel::Warning, Text(value));
    }
    template <typename T>
    static void Error(const T& value) {
        Write(engine::LogLevel::Error, Text(value));
    }

    // Logs an address under test, or "null" when there is none.
    static void TestUrlIs(const char* text);
    static void TestUrlIs(std::string_view text);

    static void StartLog();
    static void StopLog();
    static bool IsLogging();

    static engine::Event<std::string>& OnLogMessage() { return engine::CurrentService<Hub>().OnLogMessage; }

private:
    static void Write(engine::LogLevel level, std::string text);

    static std::string Text(const char* value) { return value ? std::string(value) : std::string("null"); }
    static std::string Text(char* value) { return Text(static_cast<const char*>(value)); }
    template <typename T>
    static std::string Text(const T& value) {
        return fmt::format("{}", value);
    }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<std::string> OnLogMessage;
    };
};
