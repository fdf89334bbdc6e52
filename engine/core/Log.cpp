/*
 * Sends each log line to a test capture, the terminal and an optional file. Write is the single
 * path: the capture sees the line first, then the minimum level drops it or lets it on to the
 * terminal, which has a threshold of its own, and to the file if one is open. The settings and
 * loggers live in function-local statics, made on first use, so logging works even while other
 * globals are being constructed.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <filesystem>
#include <system_error>

#include "engine/core/UserDirs.h"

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
LogLevel& TerminalLevel() {
    static LogLevel l = LogLevel::Warning;
    return l;
}
spdlog::logger& Terminal() {
    // stderr, so that stdout stays clean for the JSON that the tools print.
    static std::shared_ptr<spdlog::logger> logger = [] {
        // spdlog registers this logger by name and throws if the name is taken, so it must be made
        // only once; the static sees to that.
        auto l = spdlog::stderr_color_mt("zentaro");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return *logger;
}
std::shared_ptr<spdlog::logger>& File() {
    static std::shared_ptr<spdlog::logger> logger;
    return logger;
}

void Emit(spdlog::logger& logger, LogLevel level, std::string_view text) {
    switch (level) {
        // The text goes in as an argument, not as the format, so braces in it are printed as they
        // are.
        case LogLevel::Normal: logger.info("{}", text); break;
        case LogLevel::Warning: logger.warn("{}", text); break;
        case LogLevel::Error: logger.error("{}", text); break;
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& c = Capture()) c(level, text);
    if (level < MinLevel()) return;
    // By default a Normal line (0) is below Warning (1) and reaches only the file.
    if (level >= TerminalLevel()) Emit(Terminal(), level, text);
    if (auto& file = File()) Emit(*file, level, text);
}

void Log::SetCapture(std::function<void(LogLevel, std::string_view)> capture) { Capture() = std::move(capture); }
void Log::SetMinimumLevel(LogLevel level) { MinLevel() = level; }
void Log::SetVerbose(bool verbose) { TerminalLevel() = verbose ? LogLevel::Normal : LogLevel::Warning; }

bool Log::OpenFile(const std::string& path, std::string& error) {
    // Closing first means that a failure below leaves no file logger behind.
    CloseFile();
    const std::filesystem::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // create_directories returns false for a folder that already exists, so only the error code
    // tells a failure.
    if (ec) {
        error = "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    try {
        // Not registered with spdlog by name: several files over a process's life (tests) must not
        // collide in its registry.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, 1);
        auto logger = std::make_shared<spdlog::logger>("zentaro-file", std::move(sink));
        logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        // Lines are few (scene loads, problems), and the last ones before a crash are the ones
        // that matter: write each one through.
        logger->flush_on(spdlog::level::trace);
        File() = std::move(logger);
    } catch (const std::exception& e) {
        error = std::string("cannot write ") + path + ": " + e.what();
        return false;
    }
    return true;
}

// File() holds the only reference to the logger, so this also closes the file.
void Log::CloseFile() { File().reset(); }

std::string Log::DefaultFilePath() {
    const std::filesystem::path dir = UserDirs::Base("XDG_STATE_HOME", ".local/state");
    // Joining an empty folder would give a bare file name in the current directory.
    return dir.empty() ? std::string() : (dir / "zentaro.log").string();
}

}  // namespace engine
