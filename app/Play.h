#pragma once
// `zentaro play`: the windowed game.
#include <string>

struct PlayOptions {
    std::string dataDir;
    std::string contentDir;
    std::string servicesFile;  // --services FILE (empty: the default file, if any)
    bool fullscreen = false;
    std::string scene;  // start scene (empty: the first of the build list)
    // A level to open straight away (the game scene with this selection), as the level screen would.
    std::string state;
    std::string level;
    // Screenshot mode: render `frames` frames at a fixed 1/60 s, save a PNG and quit.
    std::string screenshot;
    int frames = 30;
    // With a level: an input script (as `sim --input` takes) pressed on the keyboard from the
    // level's start, so a screenshot can show the level at any point of a drive.
    std::string inputFile;
};

// Returns the process exit code. Without a display it prints a clear message naming `sim`
// and returns 1.
int RunPlay(const PlayOptions& options);
