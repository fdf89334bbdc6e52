#pragma once
// A city (the game scene's plan) with one car prefab in it, for autopilot drives: the route is
// given as JSON points, the world steps at 60 frames per second, and the car's path is recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "city/RoadNetwork.h"
#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "vehicle/Autopilot.h"
#include "vehicle/CarController.h"
#include "vehicle/DemoRoute.h"

namespace city_test {

constexpr float kFrame = 1.0f / 60.0f;

// The city plan of the game scene, as content/scenes/gameScene.json authors it.
inline nlohmann::json CityPlanJson() {
    std::ifstream in(std::string(ZEN_CONTENT_DIR) + "/scenes/gameScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_object() && scene.contains("objects"))
        for (const auto& o : scene["objects"])
            for (const auto& c : o.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "RoadNetwork") return c["plan"];
    ADD_FAILURE() << "content/scenes/gameScene.json has no RoadNetwork";
    return nlohmann::json::object();
}
inline city::CityPlan GameScenePlan() {
    city::CityPlan plan;
    engine::LoadContext ctx("gameScene plan");
    EXPECT_TRUE(engine::Fields<city::CityPlan>::Apply(plan, CityPlanJson(), ctx, true));
    return plan;
}

struct CityDrive {
    std::unique_ptr<engine::World> world;
    city::RoadNetwork* city = nullptr;
    CarController* car = nullptr;
    DemoRoute* route = nullptr;
    Autopilot* pilot = nullptr;
    std::vector<glm::vec3> path;  // the car's position every frame

    // Builds the city and puts `prefab` at `position` heading `yaw` degrees.
    void Load(const std::string& prefab, const glm::vec3& position, float yaw) {
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        engine::LoadContext ctx("city test");
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back({{"id", "city"}, {"name", "City"},
                           {"components", {{{"type", "RoadNetwork"}, {"plan", CityPlanJson()}}}}});
        world->BeginBatch();
        ASSERT_TRUE(engine::Content::BuildObjects(objects, *world, world->activeScene(), ctx)) << ctx.errors().front();
        world->EndBatch();
        city = world->FindObjectOfType<city::RoadNetwork>();
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->layout(), nullptr);
        engine::GameObject* g = engine::Content::Instantiate(
            prefab, position, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        ASSERT_NE(g, nullptr);
        car = g->GetComponent<CarController>();
        ASSERT_NE(car, nullptr);
    }

    // Gives the car a route (the JSON list of DemoRoute points) and its autopilot. The points may
    // name the objects of `named` by their names (a "signal").
    void Drive(const std::string& points, Autopilot::SignalReader isGreen = {},
               const std::vector<engine::GameObject*>& named = {}) {
        engine::GameObject* holder = world->CreateObject("Route");
        route = holder->AddComponent<DemoRoute>();
        engine::LoadContext ctx("route");
        for (engine::GameObject* g : named) ctx.RegisterId(g->name(), g);
        ASSERT_TRUE(engine::Fields<DemoRoute>::Apply(*route, {{"points", nlohmann::json::parse(points)}}, ctx, true))
            << (ctx.errors().empty() ? "" : ctx.errors().front());
        ctx.RunDeferred();
        ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
        pilot = Autopilot::AttachTo(car->gameObject(), *route, std::move(isGreen));
        ASSERT_NE(pilot, nullptr);
    }

    // Steps until the car is parked or `seconds` have passed; true when parked.
    bool RunUntilParked(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            path.push_back(car->transform().position());
            if (pilot->parked()) return true;
        }
        return false;
    }
    glm::vec3 Position() const { return car->transform().position(); }
    // Heading in degrees, 0 along +Z, 90 along +X.
    float Heading() const {
        const glm::vec3 f = car->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

}  // namespace city_test
