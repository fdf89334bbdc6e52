#pragma once
// Level of a line sent to the global debugger.

enum class ELogType {
    NormalLog = 0,
    WarningLog = 1,
    ErrorLog = 2,
};
