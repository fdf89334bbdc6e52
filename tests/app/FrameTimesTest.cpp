// `zentaro play --frames N --frame-times FILE` on the offscreen driver: N frames, then the game
// quits and the file has one positive time per frame (what tools/bench.sh reads); on a software
// renderer the window has no multisampling unless asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ZentaroRun.h"

using namespace zentaro_test;

TEST(FrameTimes, PlayForNFramesWritesOneTimePerFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const ScratchDir dir("frame-times");
    const std::string file = (dir.path() / "times.txt").string();
    const Result r = RunZentaro("-v play --scene Main_Menu_template --frames 12 --frame-times " + file + " --data-dir " +
                                (dir.path() / "data").string());
    if (r.code == 1 && r.out.find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no window on this machine";
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(file);
    std::vector<double> times;
    for (double t; in >> t;) times.push_back(t);
    ASSERT_EQ(times.size(), 12u);
    for (double t : times) EXPECT_GT(t, 0.0);
    if (r.out.find("llvmpipe") != std::string::npos || r.out.find("softpipe") != std::string::npos) {
        EXPECT_NE(r.out.find("no MSAA"), std::string::npos) << "a software renderer starts without MSAA";
    }

    // A file that cannot be written fails the run with a message, after the frames were played.
    const Result bad = RunZentaro("play --scene Main_Menu_template --frames 2 --frame-times " +
                                  (dir.path() / "no" / "such" / "t.txt").string() + " --data-dir " +
                                  (dir.path() / "data").string());
    EXPECT_EQ(bad.code, 1) << bad.out;
    EXPECT_NE(bad.out.find("frame times could not be written"), std::string::npos) << bad.out;
}
