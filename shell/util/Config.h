#pragma once
// Build-wide identification of the game: the data version stamp and the application's version.

class Config {
public:
    Config() = delete;

    // Version stamp of the game's data layout (a date, yyyymmdd).
    static constexpr int currentversion = 20231213;
    // The application's version string (the project version).
    static constexpr const char* AppApiVersion = "0.1.0";
};
