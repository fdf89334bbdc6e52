#pragma once
// `zentaro play`: the windowed game.
#include <string>

struct PlayOptions {
    std::string dataDir;
    std::string contentDir;
    bool fullscreen = false;
    std::string scene;  // start scene (empty: the first of the build list)
};

// Returns the process exit code. Without a display it prints a clear message naming `sim`
// and returns 1.
int RunPlay(const PlayOptions& options);
