/*
 * Hooks a callback into engine::Log for the lifetime of one object and stores the level and a copy
 * of the text of each line it is given.
 */
#pragma once
// Collects the log lines written while it exists (the log's test hook), so tests can check them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogLines {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogLines() {
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    // Clears the hook and does not bring back an earlier one, so keep one LogLines alive at a
    // time.
    ~LogLines() { engine::Log::SetCapture(nullptr); }
    // The callback holds `this`, so a copy would not be the object being filled, and its
    // destructor would end the capture.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<Line>& All() const { return lines_; }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Line& l : lines_)
            if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
        return errors;
    }

private:
    std::vector<Line> lines_;
};
