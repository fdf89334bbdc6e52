// A fair examiner: the verdicts of the game's own levels, driven through `zentaro sim` as
// candidates drive them — legal drives that hug the limits, one mistake at a time, continues from
// the checkpoint and keyboard-only drives. Each test names what a driving examiner would (or would
// not) say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenarios/LevelRoutes.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using namespace zentaro_test::levels;
using nlohmann::json;

// Every point at `kmh` (a "Park" point keeps its 0).
json AtSpeed(json pts, float kmh) {
    for (json& p : pts)
        if (p.value("action", "") != "Park") p["speed"] = kmh;
    return pts;
}

// A car still rolling backwards through a reverse bay is not parked: the bay judges how fast the
// car moves, whichever way. The drive reverses through the bay of Ring Road and of Final at a
// steady 4 km/h and stops only beyond it, outside the markings.
TEST(FairExaminer, AReverseBayDoesNotAcceptACarStillRollingBackwards) {
    struct Case {
        const char* level;
        float beyondX, beyondZ;  // where the drive stops, past the bay
    };
    for (const Case& c : {Case{"Ring Road", 213.5f, 120.0f}, Case{"Final", 187.5f, 112.0f}}) {
        SCOPED_TRACE(c.level);
        const json demo = Demo(c.level);
        json reverse = From(demo, Does("Reverse"));
        reverse.erase(reverse.size() - 1);  // the demo's own stop in the bay
        const json route = Cat({UpToLast(demo, Does("SignalOff")), AtSpeed(reverse, 4.0f),
                                P(c.beyondX, c.beyondZ, 0, "Park")});
        const SimRun run = DriveRoute(c.level, route, 240, 0, std::string("rolling-") + c.level);
        ASSERT_EQ(run.result.code, 0) << run.result.out;
        const json& report = run.report;
        EXPECT_NE(report["outcome"], "success") << report.dump(1);
        for (const json& e : report["events"])
            if (e["kind"] == "parked") {
                EXPECT_NE(e["bay"], "ReverseParkingBay") << "accepted while rolling at " << e["t"];
            }
    }
}

}  // namespace
