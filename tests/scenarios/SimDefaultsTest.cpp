// A level run from the command line without a time limit lasts until the level ends (a drive
// takes minutes, the scene runs' default of five seconds would end every level as a timeout);
// a limit on the command line still holds.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;

TEST(SimDefaults, ALevelRunWithoutALimitLastsUntilTheLevelEnds) {
    const ScratchDir data("sim-defaults");
    const std::string run = "sim --state Delhi --level \"Open Ground\" --autopilot --data-dir " + data.str();
    const Result whole = RunZentaro(run);
    ASSERT_EQ(whole.code, 0) << whole.out;
    const nlohmann::json report = ReportOf(whole.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    EXPECT_GT(report["simulatedSeconds"].get<double>(), 5.0);

    const Result limited = RunZentaro(run + " --seconds 3");
    ASSERT_EQ(limited.code, 0) << limited.out;
    const nlohmann::json cut = ReportOf(limited.out);
    EXPECT_EQ(cut["outcome"], "timeout");
    EXPECT_NEAR(cut["simulatedSeconds"].get<double>(), 3.0, 0.02);
}

}  // namespace
