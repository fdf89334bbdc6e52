#pragma once
// FirebaseEvents: analytics event names for callers (nothing in the game logs them yet).

struct FirebaseEvents {
    static constexpr const char* LEVEL_COMPLETED = "LEVEL_COMPLETED";
    static constexpr const char* LEVEL_FAILED = "LEVEL_FAILED";
    static constexpr const char* LEVEL_STARTED = "LEVEL_STARTED";
};
