// The city built in a world: what a car meets physically (ground, pavements, houses, trunks, and
// nothing on the roads), a plan that cannot be built, and the camera that follows the car.
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "CityDriveFixture.h"
#include "city/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "tests/engine/prefs/LogLines.h"

using city_test::kFrame;

namespace {

struct Built {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    city::RoadNetwork* city = nullptr;

    explicit Built(const nlohmann::json& plan) {
        engine::GameObject* g = world->CreateObject("City");
        world->BeginBatch();
        city = g->AddComponent<city::RoadNetwork>();
        engine::LoadContext ctx("plan");
        engine::Fields<city::RoadNetwork>::Apply(*city, {{"plan", plan}}, ctx, true);
        world->EndBatch();
        for (int i = 0; i < 3; ++i) world->Step(kFrame);  // a physics step or two: the colliders are in
    }
    // Height of the first solid surface below (x, 50, z), or -100 when there is none.
    static float SurfaceAt(float x, float z) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({x, 50.0f, z}, {0, -1, 0}, hit, 200.0f, engine::Physics::kDefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore))
            return -100.0f;
        return hit.point.y;
    }
};

}  // namespace

TEST(RoadNetwork, TheCarMeetsGroundPavementsHousesAndTreesButNothingOnTheRoads) {
    Built built(city_test::CityPlanJson());
    const city::CityLayout* layout = built.city->layout();
    ASSERT_NE(layout, nullptr);
    const city::CityPlan& plan = layout->plan();

    // The ground is a box whose top is y = 0, reaching past the outer streets.
    EXPECT_NEAR(Built::SurfaceAt(plan.StreetX(1) - 2.0f, 40.0f), 0.0f, 1e-3f);  // a lane
    EXPECT_NEAR(Built::SurfaceAt(-plan.margin + 1.0f, -plan.margin + 1.0f), 0.0f, 1e-3f);
    EXPECT_LT(Built::SurfaceAt(-plan.margin - 5.0f, 0.0f), -50.0f);  // past the edge: nothing

    // Pavements are slabs a wheel climbs onto.
    const city::CityLayout::Strip& pavement = layout->pavements().front();
    EXPECT_NEAR(Built::SurfaceAt(pavement.area.Centre().x, pavement.area.Centre().y), 0.15f, 1e-3f);

    // Every house is solid, as tall as it is drawn.
    int houses = 0;
    for (const city::CityLayout::Building& b : layout->buildings()) {
        EXPECT_NEAR(Built::SurfaceAt(b.centre.x, b.centre.y), b.size.y, 1e-2f);
        ++houses;
    }
    EXPECT_GT(houses, 100);

    // Along every lane, at car height, no collider stands in the way.
    for (const city::CityLayout::Strip& road : layout->roads()) {
        const glm::vec3 dir = road.alongZ ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        const glm::vec3 across = road.alongZ ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        const float length = glm::dot(glm::vec3(road.area.Size().x, 0, road.area.Size().y), dir);
        const float width = glm::dot(glm::vec3(road.area.Size().x, 0, road.area.Size().y), across);
        const glm::vec3 start = glm::vec3(road.area.min.x, 0.8f, road.area.min.y);
        for (float offset : {0.5f, width * 0.5f, width - 0.5f})
            EXPECT_FALSE(engine::Physics::Raycast(start + across * offset, dir, length,
                                                  engine::Physics::kDefaultRaycastLayers,
                                                  engine::QueryTriggerInteraction::Collide))
                << "something on the road from " << road.area.min.x << ", " << road.area.min.y;
    }

    // Trees have trunks, and every mesh the city draws is one the renderer knows.
    const city::CityLayout::Tree& tree = layout->trees().front();
    EXPECT_TRUE(engine::Physics::Raycast({tree.position.x - 3.0f, 1.0f, tree.position.y}, {1, 0, 0}, 6.0f));
    for (engine::MeshRenderer* r : built.world->FindObjectsOfType<engine::MeshRenderer>())
        EXPECT_NE(r->sharedMesh(), nullptr) << r->mesh;
}

TEST(RoadNetwork, APlanWithProblemsBuildsNothingAndSaysWhy) {
    LogLines log;
    nlohmann::json plan = city_test::CityPlanJson();
    plan["columns"] = 1;
    plan["lots"] = {{5, 5}};
    Built built(plan);
    EXPECT_EQ(built.city->layout(), nullptr);
    EXPECT_TRUE(built.city->transform().children().empty());
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);  // the block list is only checked on a sane grid
    EXPECT_NE(errors[0].find("columns = 1: must be 2..16; no city is built"), std::string::npos) << errors[0];
}

TEST(FollowCamera, SettlesBehindTheCarLookingAtIt) {
    engine::World world;
    engine::GameObject* car = world.CreateObject("Car");
    car->SetTag("Player");
    car->transform().SetPosition({10, 0, 20});
    car->transform().SetEulerAngles({0, 90, 0});  // heading +X
    engine::GameObject* cam = world.CreateObject("Camera");
    cam->transform().SetPosition({0, 30, 0});
    auto* follow = cam->AddComponent<city::FollowCamera>();
    world.Step(kFrame);
    // The first frame places it at once; the car then moves and the camera eases after it.
    const glm::vec3 behind(10 - follow->distance, follow->height, 20);
    EXPECT_NEAR(glm::distance(cam->transform().position(), behind), 0.0f, 1e-3f);
    car->transform().SetPosition({20, 0, 20});
    world.Step(kFrame);
    const float gapAfterOne = glm::distance(cam->transform().position(), glm::vec3(20 - follow->distance, follow->height, 20));
    EXPECT_GT(gapAfterOne, 5.0f);
    for (int i = 0; i < 300; ++i) world.Step(kFrame);
    EXPECT_NEAR(glm::distance(cam->transform().position(), glm::vec3(20 - follow->distance, follow->height, 20)), 0.0f, 0.01f);
    const glm::vec3 look = glm::normalize(glm::vec3(20, follow->lookHeight, 20) - cam->transform().position());
    EXPECT_GT(glm::dot(cam->transform().forward(), look), 0.9999f);
}

// Every street lamp carries a light that shines only while the lamps are lit, over the road
// beside it and pointing down.
TEST(RoadNetwork, StreetLampsLightTheRoadBesideThemWhenTheLampsAreLit) {
    {
        engine::World world;
        engine::GameObject* g = world.CreateObject("City");
        world.BeginBatch();
        auto* city = g->AddComponent<city::RoadNetwork>();
        engine::LoadContext ctx("plan");
        engine::Fields<city::RoadNetwork>::Apply(*city, {{"plan", city_test::CityPlanJson()}}, ctx, true);
        world.EndBatch();
        ASSERT_NE(city->layout(), nullptr);
        const auto lights = world.FindObjectsOfType<engine::PointLight>(true);
        ASSERT_EQ(lights.size(), city->layout()->lamps().size());
        for (const engine::PointLight* l : lights) {
            EXPECT_TRUE(l->onlyWhenLampsLit);
            EXPECT_LT(l->transform().forward().y, -0.99f);
            EXPECT_GT(l->transform().position().y, 5.0f);
            const glm::vec3 p = l->transform().position();
            EXPECT_TRUE(city->layout()->OnAsphalt({p.x, p.z})) << "the head hangs over the road";
        }
    }
}
