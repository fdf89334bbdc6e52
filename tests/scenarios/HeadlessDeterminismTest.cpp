// Headless runs skip presentation work (UI state tints, mirror pictures, the camera's obstacle
// rays, icon painting, sound synthesis). The same level with the same inputs, run once headless and
// once drawn and played in a window (`sim --window`, SDL's offscreen driver), gives the same
// report: the shortcuts change no verdict, no event and no time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

using namespace zentaro_test;
using nlohmann::json;

TEST(HeadlessDeterminism, AWindowChangesNoLevelReport) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Open Ground: speed limits, cones and a speed breaker, each with its notice. (A drawn run
    // costs about 20 ms a frame on a software renderer, so one level, not all.)
    json reports[2];
    for (int windowed = 0; windowed < 2; ++windowed) {
        const ScratchDir data("determinism-" + std::to_string(windowed));
        const Result r = RunZentaro("sim --state Delhi --level \"Open Ground\" --autopilot --data-dir " + data.str() +
                                    (windowed ? " --window" : ""));
        ASSERT_EQ(r.code, 0) << r.out;
        reports[windowed] = ReportOf(r.out);
        ASSERT_TRUE(reports[windowed].is_object()) << r.out;
    }
    EXPECT_EQ(reports[0]["outcome"], "success");
    EXPECT_GT(reports[0]["events"].size(), 3u);
    // Screen-space canvases sit at the centre of the screen they lay out for: the window's.
    for (json& report : reports) report.erase("rootObjects");
    EXPECT_EQ(reports[0].dump(1), reports[1].dump(1));
}
