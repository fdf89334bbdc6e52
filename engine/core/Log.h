#pragma once
// The engine's log: three levels (normal, warning, error) on spdlog. Everything the game logs
// goes through here, so tests can capture it and a secret never reaches a sink by accident
// (callers redact; see Log::Redact).
//
// Where lines go: the terminal (stderr, so stdout stays clean for the JSON the tools print) shows
// warnings and errors, or every line when verbose; the log file, once opened, gets every line
// with its date, time and level. SetMinimumLevel drops the lines below it everywhere.

#include <spdlog/spdlog.h>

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
    // Drops lines below `level` from the terminal and the file (capture still sees them).
    static void SetMinimumLevel(LogLevel level);
    // Verbose: the terminal shows normal lines too, not only warnings and errors.
    static void SetVerbose(bool verbose);

    // A log file bigger than this is moved aside to NAME.1.EXT (one older file is kept, the one
    // before it goes), so the log never takes more than twice this much room.
    static constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;
    // Appends every line to `path` from now on, making its folder when needed. Returns false
    // with the reason in `error` (the folder or the file cannot be made or written); the log
    // then goes on to the terminal alone.
    static bool OpenFile(const std::string& path, std::string& error);
    static void CloseFile();
    // $XDG_STATE_HOME/zentaro/zentaro.log, by default ~/.local/state/zentaro/zentaro.log; empty
    // when there is no home folder.
    static std::string DefaultFilePath();
};

}  // namespace engine
