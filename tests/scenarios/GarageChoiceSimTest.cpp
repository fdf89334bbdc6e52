// A level run without --vehicle drives the vehicle the garage stored in the data folder; --vehicle
// still wins over it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;

TEST(GarageChoiceSim, TheStoredChoiceDrivesTheLevelUnlessAVehicleIsGiven) {
    const ScratchDir data("garage-choice");
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.path()));
    engine::PlayerPrefs::SetString(SaveKeys::SelectedVehicle, "SUV");
    engine::PlayerPrefs::Close();
    struct Case {
        const char* extra;
        const char* car;
    };
    for (const Case c : {Case{"", "SUV"}, Case{" --vehicle Sedan", "Sedan"}}) {
        SCOPED_TRACE(c.car);
        const Result r = RunZentaro("sim --state Delhi --level \"Open Ground\" --max-seconds 2 --data-dir " + data.str() + c.extra);
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(ReportOf(r.out)["car"]["name"], c.car);
    }
}

}  // namespace
