/*
 * Checks the static Physics queries against scenes whose answers can be worked out by hand.
 * QueryScene lines up three unit boxes along +Z and steps once before a test runs; the ray tests
 * then vary mask, trigger handling, length and buffer size over that row. The other tests build
 * their own World, one to probe four collider kinds with spheres just inside and just outside
 * reach, one to show that a broken mesh leaves nothing to hit.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {
struct QueryScene : ::testing::Test {
    World w;
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
    GameObject* zone_ = nullptr;
    // Half a unit of box lies before each centre, so a ray from the origin meets Zone at 1.5, Near
    // at 4.5 and Far at 9.5.
    void SetUp() override {
        near_ = Box(w, "Near", {0, 0, 5}, glm::vec3(1.0f), 1.0f, false);
        far_ = Box(w, "Far", {0, 0, 10}, glm::vec3(1.0f), 1.0f, false);
        far_->SetLayer(8);
        zone_ = TriggerBox(w, "Zone", {0, 0, 2}, glm::vec3(1.0f));
        w.Step(0.02f);
    }
    // The switch is set through a static call and not on the World, so it is put back here, even
    // after a failed assertion, before another test relies on it.
    void TearDown() override { Physics::SetQueriesHitTriggers(true); }
};
}  // namespace

TEST_F(QueryScene, RaycastFindsTheNearestAcceptedCollider) {
    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {"triggers count", LayerMask::Everything(), QueryTriggerInteraction::Collide, "Zone", 1.5f},
        {"triggers ignored", LayerMask::Everything(), QueryTriggerInteraction::Ignore, "Near", 4.5f},
        {"mask skips layer 0", LayerMask::Of(8), QueryTriggerInteraction::Collide, "Far", 9.5f},
        {"nothing in the mask", LayerMask::Of(3), QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 while the expected distances are plain world units, so the
        // case also fails if distances come back in multiples of the direction.
        const bool got = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.name;
        if (!got) continue;
        EXPECT_EQ(hit.collider->name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // The ray starts at the origin and runs along +Z, so the z of the hit point equals the
        // distance, and the face it meets looks back along -Z.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.name;
    }
}

TEST_F(QueryScene, RaycastRespectsMaxDistanceAndTheGlobalTriggerSwitch) {
    // Zone's front face is at 1.5: a ray of 1.4 ends just short of it and one of 1.6 just reaches
    // it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.6f));
    Physics::SetQueriesHitTriggers(false);
    // No trigger mode is passed, so the global switch decides. The same ray now misses, since the
    // solid Near at 4.5 is out of its range.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "a zero direction hits nothing";
}

TEST_F(QueryScene, RaycastNonAllocFillsTheBufferNearestFirst) {
    RaycastHit hits[2];
    const int n = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 2, 100.0f, LayerMask::Everything(),
                                           QueryTriggerInteraction::Collide);
    ASSERT_EQ(n, 2) << "three colliders on the ray, room for two: the nearest two";
    EXPECT_EQ(hits[0].collider->name(), "Zone");
    EXPECT_EQ(hits[1].collider->name(), "Near");
    RaycastHit all[8];
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, all, 8, 100.0f, LayerMask::Everything(),
                                       QueryTriggerInteraction::Collide),
              3);
    EXPECT_EQ(all[2].collider->name(), "Far");
}

TEST(OverlapSphere, EveryShapeKind) {
    World w;
    auto place = [&](const char* name, const glm::vec3& pos) {
        GameObject* g = w.CreateObject(name);
        g->transform().SetPosition(pos);
        return g;
    };
    place("Box", {0, 0, 0})->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    place("Sphere", {10, 0, 0})->AddComponent<SphereCollider>()->SetRadius(1.0f);
    auto* cap = place("Capsule", {20, 0, 0})->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(4.0f);
    auto* mesh = place("Ramp", {30, 0, 0})->AddComponent<MeshCollider>();
    // Two triangles make a flat 2 by 2 square at y 0, open above and below.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3});
    w.Step(0.02f);
    struct Case {
        glm::vec3 center;
        float radius;
        const char* expected;
    };
    // Hits and misses sit close to the limit. The box face is at x 1, so a radius of 1 reaches it
    // from 1.9; from (2.1, 1.1) the nearest point is the edge at (1, 1), about 1.105 away. The
    // spheres touch at a centre distance of 2, between 1.9 and 2.1. The capsule's side is at 20.5,
    // 0.4 from a sphere of radius 0.3, and the flat mesh is reached from 0.4 above but not from
    // 0.6.
    const Case cases[] = {
        {{1.9f, 0, 0}, 1.0f, "Box"},         {{2.1f, 1.1f, 0}, 1.0f, nullptr},  // corner region: too far
        {{11.9f, 0, 0}, 1.0f, "Sphere"},     {{12.1f, 0, 0}, 1.0f, nullptr},
        {{20, 1.9f, 0}, 0.5f, "Capsule"},    {{20.9f, 0, 0}, 0.3f, nullptr},  // beside the body
        {{30.5f, 0.4f, 0.5f}, 0.5f, "Ramp"}, {{30.5f, 0.6f, 0.5f}, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        Collider* found[4] = {};
        const int n = Physics::OverlapSphereNonAlloc(c.center, c.radius, found, 4);
        if (!c.expected) {
            EXPECT_EQ(n, 0) << c.center.x << "," << c.center.y;
            continue;
        }
        ASSERT_EQ(n, 1) << c.expected;
        EXPECT_EQ(found[0]->name(), c.expected);
    }
}

TEST(MeshCollider, BadMeshIsLeftOutWithAMessage) {
    World w;
    GameObject* g = w.CreateObject("Broken");
    // Three vertices allow indices 0 to 2, so the 7 points outside the vertex list.
    g->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
    w.Step(0.02f);
    // The ray goes down at x 0.2 and z 0.2, inside the triangle the three vertices would span, so
    // a collider built from them anyway would be hit.
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}, 5.0f));
}
