// The garage card's figures are the drivable prefabs' own: measured on a flat straight, full
// throttle with the automatic gearbox, they match what each vehicle record quotes; and a vehicle
// said not to finish a level really meets a bay there it cannot park in.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "garage/VehicleItemProfile.h"
#include "progression/LevelCatalogue.h"
#include "tests/garage/MeasureDrive.h"

namespace {

std::shared_ptr<VehicleItemProfile> Profile(const std::string& name) {
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    return engine::AssetDatabase::Load<VehicleItemProfile>("vehicles/" + name);
}

TEST(VehicleFigures, TheQuotedFiguresAreTheMeasuredOnes) {
    for (const char* name : {"Santro", "Sedan", "SUV", "Motorbike"}) {
        SCOPED_TRACE(name);
        auto profile = Profile(name);
        ASSERT_NE(profile, nullptr);
        const garage_test::Measured m = garage_test::MeasureOnTheStraight(profile->toSpawnVehicle);
        EXPECT_NEAR(profile->topSpeedKmh, m.topKmh, 1.0f);
        if (m.zeroTo100 < 0)
            EXPECT_LT(profile->zeroTo100Seconds, 0.0f) << "the card must say 100 km/h is not reached";
        else
            EXPECT_NEAR(profile->zeroTo100Seconds, m.zeroTo100, 0.15f);
        EXPECT_EQ(profile->gears, m.gears);
    }
}

// Which level layouts of the game scene hold a bay of `prefab`, by the layouts' level index.
std::set<int> LayoutsWith(const std::string& prefab) {
    std::ifstream in(std::string(ZEN_CONTENT_DIR) + "/scenes/gameScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::set<int> found;
    std::function<bool(const nlohmann::json&)> holds = [&](const nlohmann::json& o) {
        if (o.value("prefab", "") == prefab) return true;
        for (const auto& c : o.value("children", nlohmann::json::array()))
            if (holds(c)) return true;
        return false;
    };
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "LevelGroupController" && holds(o)) found.insert(c.value("myLevelIndex", -1));
        for (const auto& child : o.value("children", nlohmann::json::array())) visit(child);
    };
    for (const auto& o : scene["objects"]) visit(o);
    return found;
}

TEST(VehicleFigures, TheMotorbikeSkipsExactlyTheLevelsWithAReverseBay) {
    auto bike = Profile("Motorbike");
    ASSERT_NE(bike, nullptr);
    auto delhi = Script::LicenseLevel::LevelCatalogue::FindState("Delhi");
    ASSERT_NE(delhi, nullptr);
    const std::set<int> reverse = LayoutsWith("ReverseParkingBay");
    ASSERT_FALSE(reverse.empty());
    for (const auto& level : delhi->levelInfos) {
        SCOPED_TRACE(level->levelName);
        EXPECT_EQ(bike->CanFinish(level->levelName), reverse.count(level->levelIndex) == 0);
        EXPECT_TRUE(Profile("Santro")->CanFinish(level->levelName));
    }
}

}  // namespace
