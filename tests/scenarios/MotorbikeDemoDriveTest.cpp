// The motorbike chosen in the garage rides the demo drive of every level without a reverse bay
// (a bike is not backed into a bay: its controller counts riding backwards as a crash) and passes
// it with three stars, through the same rule zones as the car.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;

TEST(MotorbikeDemoDrive, PassesTheLevelsWithoutAReverseBayWithThreeStars) {
    for (const char* level : {"Practice Ground", "Market Road", "Old City"}) {
        SCOPED_TRACE(level);
        std::string tag = std::string("bike-") + level;
        for (char& c : tag)
            if (c == ' ') c = '-';
        const ScratchDir data(tag);
        const Result r =
            RunZentaro("sim --state Delhi --level \"" + std::string(level) +
                       "\" --vehicle Motorbike --autopilot --max-seconds 120 --data-dir " + data.str());
        ASSERT_EQ(r.code, 0) << r.out;
        const json report = ReportOf(r.out);
        EXPECT_EQ(report["outcome"], "success") << report.dump(1);
        EXPECT_EQ(report["stars"], 3);
        EXPECT_EQ(report["car"]["name"], "Motorbike");
        int parked = 0;
        for (const json& e : report["events"]) parked += e["kind"] == "parked";
        EXPECT_GE(parked, 1);
    }
}

}  // namespace
