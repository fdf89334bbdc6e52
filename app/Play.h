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
    // An input script (as `sim --input` takes) played into the player's controls once the level
    // has bound them: keys, pedals, gears and camera views, for screenshots of a drive.
    std::string inputFile;
    std::string replayFile;              // --replay FILE: a recording driven again (see SimReplay.h)
    std::string replayCamera = "chase";  // --camera chase|free with --replay
    bool framesGiven = false;   // --frames without --screenshot: quit after that many frames
    std::string frameTimes;     // --frame-times FILE: every frame's wall time (ms), one per line
    int msaa = -1;              // --msaa N: window multisampling (-1: automatic, off on software GL)
    float renderScale = 0;      // --render-scale S: the 3D view's resolution (0: automatic, 0.5 on software GL)
    std::string shadows;        // --shadows off|low|high for this run (empty: the stored graphics setting)
};

// Returns the process exit code. Without a display it prints a clear message naming `sim`
// and returns 1.
int RunPlay(const PlayOptions& options);
