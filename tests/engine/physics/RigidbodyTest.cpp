/*
 * Steps worlds by 0.02 s at a time and compares the motion of bodies with values worked out by
 * hand. Each test builds its own World, advances it through Steps and reads the Rigidbody or the
 * transform; where one effect is measured, gravity is turned off so nothing else changes the
 * velocity. The last test looks at the PhysicsWorld that belongs to a World, and when it appears
 * and goes away.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {
constexpr float kDt = 0.02f;  // one fixed step per frame
void Steps(World& w, int steps) {
    for (int i = 0; i < steps; ++i) w.Step(kDt);
}
}  // namespace

TEST(Rigidbody, FallsLandsOnGroundAndFallsAsleep) {
    World w;
    Ground(w);
    GameObject* box = Box(w, "Box", {0, 3, 0}, glm::vec3(1.0f), 10.0f);
    auto* rb = box->GetComponent<Rigidbody>();
    // Ten steps are 0.2 s. Earth-like gravity would give about 2 m/s by then, well past the bound
    // of 1, and use up only some 0.2 of the 2.5 m gap to the ground.
    Steps(w, 10);
    EXPECT_LT(box->transform().position().y, 3.0f) << "gravity pulls it down";
    EXPECT_LT(rb->velocity().y, -1.0f);
    // Four more seconds leave time to land, settle and fall asleep. The centre of a box of size 1
    // then rests at half its height.
    Steps(w, 200);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f) << "rests on the top of the slab";
    EXPECT_TRUE(rb->IsSleeping());
    const glm::vec3 rest = box->transform().position();
    Steps(w, 50);
    // Compared exactly, without a tolerance: even a tiny drift written to the transform during
    // sleep must fail.
    EXPECT_EQ(box->transform().position(), rest) << "a sleeping body does not creep";
}

TEST(Rigidbody, DragFollowsOneOverOnePlusDragDt) {
    World w;
    GameObject* g = Box(w, "Free", {0, 0, 0});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(1.0f);
    rb->SetVelocity({10, 0, 0});
    Steps(w, 1);
    // One step multiplies the speed by 1 / 1.02, so 10 becomes about 9.8039. The exponential form
    // exp(-0.02) would give 9.8020, which the tolerance of 1e-4 rejects.
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + kDt), 1e-4f);
    Steps(w, 49);
    // With the 49 further steps the factor has been applied 50 times, which leaves about 3.715.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + kDt), 50.0f), 1e-3f);
}

TEST(Rigidbody, MovingTheTransformTeleportsAndKeepsVelocity) {
    World w;
    GameObject* g = Box(w, "Free", {0, 0, 0});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(w, 5);
    // The body is near x 0.1 here. The next step must take the new transform as its start and then
    // add 1 * 0.02, giving 100.02; a previous position still near 0.1 would make a drawn object
    // sweep across the whole gap.
    g->transform().SetPosition({100, 5, 0});
    Steps(w, 1);
    EXPECT_NEAR(g->transform().position().x, 100.0f + kDt, 1e-4f);
    EXPECT_NEAR(g->transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb->previousPosition().x, 100.0f, 1e-5f) << "no interpolation across a teleport";
}

TEST(Rigidbody, InterpolationKeepsTheLastTwoPoses) {
    World w;
    GameObject* g = Box(w, "Free", {0, 0, 0});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 5});
    Steps(w, 3);
    // At 5 m/s the two kept poses lie 0.1 apart. The transform holds the newer one, and a factor
    // of 0.5 gives the point halfway between them.
    EXPECT_NEAR(rb->currentPosition().z - rb->previousPosition().z, 5.0f * kDt, 1e-5f);
    EXPECT_EQ(rb->currentPosition(), g->transform().position());
    const glm::vec3 mid = rb->InterpolatedPosition(0.5f);
    EXPECT_NEAR(mid.z, 0.5f * (rb->currentPosition().z + rb->previousPosition().z), 1e-6f);
}

TEST(Rigidbody, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedVx;  // after one step, mass 2, vector (4, 0, 0)
    };
    // Force and Impulse divide by the mass of 2; Force and Acceleration are scaled by the step.
    // The vector of 4 thus gives 0.04, 0.08, 2 and 4 in the order listed.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kDt},
        {ForceMode::Acceleration, 4.0f * kDt},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        World w;
        GameObject* g = Box(w, "Free", {0, 0, 0}, glm::vec3(1.0f), 2.0f);
        auto* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        Steps(w, 1);
        rb->AddForce({4, 0, 0}, c.mode);
        Steps(w, 1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-5f) << static_cast<int>(c.mode);
        Steps(w, 1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-5f) << "forces last one step only";
    }
}

TEST(Rigidbody, ShiftingTheCentreOfMassKeepsThePose) {
    World w;
    GameObject* g = Box(w, "Free", {1, 2, 3}, {2, 1, 4});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(w, 1);
    EXPECT_NEAR(glm::length(rb->centerOfMass()), 0.0f, 1e-6f) << "automatic: the middle of the box";
    // The offset is in the body's own space. The box is not rotated, so the world centre of mass
    // is (1, 2, 3) plus the offset, that is (1, 1.6, 3.5), while the body's position must stay.
    rb->SetCenterOfMass({0, -0.4f, 0.5f});
    EXPECT_NEAR(glm::distance(rb->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rb->worldCenterOfMass(), glm::vec3(1, 1.6f, 3.5f)), 0.0f, 1e-5f);
    // Stepping also covers the way back from simulation to transform: if the offset were not taken
    // out again, the object would jump to the centre of mass.
    Steps(w, 5);
    EXPECT_NEAR(glm::distance(g->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
}

TEST(Rigidbody, KinematicBodyPushesDynamicOnes) {
    World w;
    Ground(w);
    GameObject* pusher = Box(w, "Pusher", {-2, 0.5f, 0});
    auto* prb = pusher->GetComponent<Rigidbody>();
    prb->SetIsKinematic(true);
    GameObject* crate = Box(w, "Crate", {0, 0.5f, 0}, glm::vec3(1.0f), 1.0f);
    Steps(w, 5);
    for (int i = 0; i < 60; ++i) {
        // The target is given anew before each step, from where the pusher really is. Sixty moves
        // of 0.05 add up to 3, so it goes from -2 to 1.
        prb->MovePosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
        w.Step(kDt);
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-3f) << "nothing pushes a kinematic body";
    // The pusher's front face ends at 1.5, which puts the crate's centre near 2. The bound of 1.5
    // leaves half a unit for overlap between the two.
    EXPECT_GT(crate->transform().position().x, 1.5f);
}

TEST(Rigidbody, CollidersBelowTheBodyMoveWithIt) {
    World w;
    Ground(w);
    GameObject* root = Box(w, "Root", {0, 2, 0}, {1, 0.2f, 1});
    // Leg gets a collider but no Rigidbody, so its box joins the body of the parent. Its lower
    // face starts at 2 - 0.6 - 0.5 = 0.9, and the pair falls that far.
    GameObject* leg = w.CreateObject("Leg");
    leg->transform().SetParent(&root->transform());
    leg->transform().SetLocalPosition({0, -0.6f, 0});
    leg->AddComponent<BoxCollider>()->SetSize({0.2f, 1.0f, 0.2f});
    Steps(w, 150);
    auto* rb = root->GetComponent<Rigidbody>();
    ASSERT_EQ(rb->colliders().size(), 2u);
    EXPECT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    EXPECT_NEAR(root->transform().position().y, 1.1f, 0.03f)
        << "stands on its leg (0.6 + 0.5 below the root)";
}

TEST(Rigidbody, DisablingTheBodyLeavesItsCollidersStatic) {
    World w;
    GameObject* g = Box(w, "Thing", {0, 5, 0});
    Steps(w, 1);
    g->GetComponent<Rigidbody>()->SetEnabled(false);
    Steps(w, 10);
    // The height is taken after the body was disabled and compared ten steps later; a body that
    // still fell would change it.
    const float y = g->transform().position().y;
    Steps(w, 10);
    EXPECT_EQ(g->transform().position().y, y);
    RaycastHit hit;
    // The box must still stop a ray, with its collider reported but no rigidbody, since the
    // disabled body no longer owns it.
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, g->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(Rigidbody, FastBodyDoesNotTunnelThroughAThinWall) {
    World w;
    GameObject* wall = Box(w, "Wall", {0, 0, 10}, {10, 10, 0.1f}, 1.0f, false);
    (void)wall;
    GameObject* ball = w.CreateObject("Ball");
    auto* rb = ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
    rb->SetUseGravity(false);
    rb->SetContinuousCollision(true);
    rb->SetVelocity({0, 0, 60});  // 1.2 m per step against a 0.1 m wall
    // Unhindered, the ball would travel 36 m. Its step positions would go from 9.6 to 10.8, and
    // with a radius of 0.2 it touches the wall (9.95 to 10.05) at neither, so a check of the step
    // positions alone finds no contact.
    Steps(w, 30);
    EXPECT_LT(ball->transform().position().z, 10.0f);
}

TEST(PhysicsWorld, LivesAndDiesWithTheWorld) {
    {
        World w;
        EXPECT_EQ(physics::PhysicsWorld::Find(w), nullptr) << "nothing physical yet";
        GameObject* a = Box(w, "A", {0, 0, 0});
        // Adding the box's components is what brings the PhysicsWorld into being; a bare World has
        // none. Destroying the only object later does not remove it.
        ASSERT_NE(physics::PhysicsWorld::Find(w), nullptr);
        Destroy(a);
        Steps(w, 2);
        EXPECT_NE(physics::PhysicsWorld::Find(w), nullptr) << "kept while the world lives";
    }
    World again;  // often at the same address: a stale entry would show here
    EXPECT_EQ(physics::PhysicsWorld::Find(again), nullptr);
}
