#include "shell/debug/PrintLog.h"

namespace {
bool& LoggingOn() {
    static bool on = true;
    return on;
}
}  // namespace

void PrintLog::Write(engine::LogLevel level, std::string text) {
    if (!LoggingOn()) return;
    engine::Log::Write(level, text);
    // Listeners belong to a World; with none running there is nobody to tell.
    if (Hub* hub = engine::FindCurrentService<Hub>()) hub->OnLogMessage.Raise(std::move(text));
}

void PrintLog::TestUrlIs(const char* text) {
    Log(text);
}
void PrintLog::TestUrlIs(std::string_view text) {
    Log(text);
}

void PrintLog::StartLog() {
    LoggingOn() = true;
}
void PrintLog::StopLog() {
    LoggingOn() = false;
}
bool PrintLog::IsLogging() {
    return LoggingOn();
}
