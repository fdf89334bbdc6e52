/*
 * Exercises trigger events through TriggerLog, whose entries carry the step number kept by the
 * TriggerScene fixture. A test places zones and bodies, attaches logs before the first step so
 * that no Enter is missed, advances through Steps and then checks counts, names or order. Several
 * tests change layers, colliders or positions between two calls of Steps and expect the next steps
 * to report the difference.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {
constexpr float kDt = 0.02f;

struct TriggerScene : ::testing::Test {
    World w;
    std::uint64_t step = 0;
    // The counter goes up before the world steps, so callbacks raised inside the step see its own
    // number, starting at 1. Calling w.Step directly would leave the numbers behind.
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) {
            ++step;
            w.Step(kDt);
        }
    }
    // Adds a new TriggerLog on each call, so call it once per object and keep the pointer.
    TriggerLog* Log(GameObject* g) {
        auto* l = g->AddComponent<TriggerLog>();
        l->stepCounter = &step;
        return l;
    }
    // A body without gravity gliding along +X at `speed`.
    GameObject* Glider(const std::string& name, const glm::vec3& pos, float speed) {
        // A speed of 0 gives a body that hovers in place, which lets a static zone form a pair
        // with it.
        GameObject* g = Box(w, name, pos, glm::vec3(1.0f));
        auto* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity({speed, 0, 0});
        return g;
    }
    // Layer rules are set through static calls and not on the World, so they are reset here to
    // keep them out of the next test.
    void TearDown() override { Physics::ResetLayerCollisionMatrix(); }
};
}  // namespace

TEST_F(TriggerScene, EnterStayExitOncePerPairPerStep) {
    GameObject* zone = TriggerBox(w, "Zone", {0, 0, 0}, {2, 2, 2});
    TriggerLog* zoneLog = Log(zone);
    GameObject* car = Glider("Car", {-3, 0, 0}, 5.0f);  // 0.1 m per step
    TriggerLog* carLog = Log(car);
    Steps(100);  // from x=-3 to x=+2: inside while |x| < 1.5
    EXPECT_EQ(zoneLog->Count("Enter"), 1);
    EXPECT_EQ(zoneLog->Count("Exit"), 1);
    EXPECT_EQ(carLog->Count("Enter"), 1);
    EXPECT_EQ(carLog->Count("Exit"), 1);
    // Every step between enter and exit has exactly one stay; none on the entering step.
    std::uint64_t enter = 0, exit = 0;
    int stays = 0;
    for (auto& e : zoneLog->entries) {
        EXPECT_EQ(e.other, "Car");
        if (e.what == "Enter") enter = e.step;
        if (e.what == "Exit") exit = e.step;
        if (e.what == "Stay") ++stays;
    }
    // The step numbers are unsigned, so exit must be the larger before they are subtracted.
    // Entering at step 16 and leaving at step 46, for example, leaves 29 steps in between, each
    // with one Stay.
    ASSERT_GT(exit, enter);
    EXPECT_EQ(stays, static_cast<int>(exit - enter - 1));
    // The tolerance of 3 steps allows 0.3 m of difference in where the overlap is found to start
    // and end.
    EXPECT_NEAR(static_cast<double>(exit - enter), 30.0, 3.0) << "3 m of overlap at 0.1 m per step";
    for (auto& e : carLog->entries) EXPECT_EQ(e.other, "Zone");
}

TEST_F(TriggerScene, CallbacksReachTheRigidBodyRootOfAChildCollider) {
    GameObject* zone = TriggerBox(w, "Zone", {0, 0, 0}, {2, 2, 2});
    GameObject* car = w.CreateObject("Car");
    car->transform().SetPosition({0, 0, 0});
    car->AddComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* bumper = w.CreateObject("Bumper");
    bumper->transform().SetParent(&car->transform(), false);
    bumper->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    TriggerLog* rootLog = Log(car);
    TriggerLog* bumperLog = Log(bumper);
    TriggerLog* zoneLog = Log(zone);
    Steps(2);
    // One touching pair gives an Enter to the collider's own object and one to the object that
    // holds its body. Zone, on the other side, must hear of it just once.
    EXPECT_EQ(rootLog->Count("Enter"), 1);
    EXPECT_EQ(bumperLog->Count("Enter"), 1);
    ASSERT_EQ(zoneLog->Count("Enter"), 1);
    EXPECT_EQ(zoneLog->entries.front().other, "Bumper") << "the other collider is the one that touched";
    EXPECT_EQ(rootLog->entries.front().other, "Zone");
}

TEST_F(TriggerScene, TriggerOnABodyFollowsItAndReportsToTheRoot) {
    // A hitch trigger on a moving car meets a static solid post.
    GameObject* post = Box(w, "Post", {3, 0, 0}, {0.5f, 2, 0.5f}, 1.0f, false);
    TriggerLog* postLog = Log(post);
    GameObject* car = Glider("Car", {0, 0, 0}, 5.0f);
    // The car's own box reaches just 0.1 ahead of its centre, so the hitch gets to the post long
    // before the solid parts can meet.
    car->GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    GameObject* hitch = w.CreateObject("Hitch");
    hitch->transform().SetParent(&car->transform(), false);
    hitch->transform().SetLocalPosition({1, 0, 0});
    auto* t = hitch->AddComponent<BoxCollider>();
    t->SetSize({0.5f, 0.5f, 0.5f});
    t->SetIsTrigger(true);
    TriggerLog* carLog = Log(car);
    // The hitch's front face is 1.25 ahead of the car's centre and the post's near face is at
    // 2.75. At 0.1 m per step they meet after about 15 steps, half of the run.
    Steps(30);  // hitch reaches the post at about x = 1.5 of the car
    EXPECT_EQ(carLog->Count("Enter"), 1);
    EXPECT_EQ(postLog->Count("Enter"), 1);
    ASSERT_FALSE(carLog->entries.empty());
    EXPECT_EQ(carLog->entries.front().other, "Post");
}

TEST_F(TriggerScene, NoPairsWithoutARigidBodyOrAcrossIgnoredLayers) {
    GameObject* zone = TriggerBox(w, "Zone", {0, 0, 0}, {4, 4, 4});
    TriggerLog* zoneLog = Log(zone);
    Box(w, "StaticBlock", {0, 0, 0}, glm::vec3(1.0f), 1.0f, false);  // static in a static trigger
    GameObject* ghost = Glider("Ghost", {0, 0, 0}, 0.0f);
    ghost->SetLayer(9);
    // Set before the first step, so the pair of Zone and Ghost never starts; the empty log below
    // covers both Ghost and the static block.
    Physics::IgnoreLayerCollision(0, 9);
    Steps(3);
    EXPECT_TRUE(zoneLog->entries.empty());
    Physics::IgnoreLayerCollision(0, 9, false);  // takes effect at the next step
    Steps(1);
    EXPECT_EQ(zoneLog->Count("Enter"), 1);
    // The full size is checked too, so an event from StaticBlock would show even after Ghost has
    // entered.
    ASSERT_EQ(zoneLog->entries.size(), 1u);
    EXPECT_EQ(zoneLog->entries.front().other, "Ghost");
    // The pair is running now, so moving Ghost to a layer that Zone ignores has to end it with an
    // Exit, although nothing has moved.
    ghost->SetLayer(10);
    Physics::IgnoreLayerCollision(0, 10);
    Steps(1);
    EXPECT_EQ(zoneLog->Count("Exit"), 1) << "a layer change that stops the pair ends it";
}

TEST_F(TriggerScene, DisablingAColliderEndsItsPairsWithAnExit) {
    GameObject* zone = TriggerBox(w, "Zone", {0, 0, 0}, {4, 4, 4});
    TriggerLog* zoneLog = Log(zone);
    GameObject* car = Glider("Car", {0, 0, 0}, 0.0f);
    Steps(3);
    ASSERT_EQ(zoneLog->Count("Enter"), 1);
    // The body stays enabled and in place; the Exit must come from the collider alone. Enabling it
    // again starts a new pair, which brings the number of Enters to 2.
    car->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("Exit"), 1);
    car->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("Enter"), 2);
}

TEST_F(TriggerScene, DestroyedOtherEndsThePairSilently) {
    GameObject* zone = TriggerBox(w, "Zone", {0, 0, 0}, {4, 4, 4});
    TriggerLog* zoneLog = Log(zone);
    GameObject* car = Glider("Car", {0, 0, 0}, 0.0f);
    Steps(3);
    Destroy(car);
    Steps(3);
    EXPECT_EQ(zoneLog->Count("Exit"), 0);
    // A missing Exit alone could also mean a stale pair that is never reported, so the count shows
    // that the pair is really gone.
    EXPECT_EQ(physics::PhysicsWorld::Find(w)->triggerPairCount(), 0u);
}

TEST_F(TriggerScene, SleepingBodyInsideATriggerKeepsStaying) {
    Ground(w);
    GameObject* zone = TriggerBox(w, "Bay", {0, 1, 0}, {4, 2, 4});
    TriggerLog* zoneLog = Log(zone);
    GameObject* car = Box(w, "Car", {0, 0.5f, 0}, glm::vec3(1.0f), 100.0f);
    Steps(200);
    ASSERT_TRUE(car->GetComponent<Rigidbody>()->IsSleeping());
    const int stays = zoneLog->Count("Stay");
    Steps(10);
    // Exactly one Stay per step must go on during sleep. The ground touches the zone too but has
    // no Rigidbody, so it adds nothing to the count.
    EXPECT_EQ(zoneLog->Count("Stay"), stays + 10);
    EXPECT_EQ(zoneLog->Count("Exit"), 0);
}

TEST_F(TriggerScene, LeavingOneZoneAndEnteringTheNextInOneStepExitsFirst) {
    GameObject* a = TriggerBox(w, "A", {0, 0, 0}, {2, 2, 2});
    GameObject* b = TriggerBox(w, "B", {3, 0, 0}, {2, 2, 2});
    GameObject* car = Glider("Car", {0, 0, 0}, 0.0f);
    car->GetComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    std::vector<std::string> order;
    // One list on the car records events from both zones in the order they arrive, which a log on
    // each zone could not show. Stay is not overridden, so it takes no entry.
    struct Recorder : Component {
        std::vector<std::string>* out;
        void OnTriggerEnter(Collider& o) override { out->push_back("Enter " + o.name()); }
        void OnTriggerExit(Collider& o) override { out->push_back("Exit " + o.name()); }
    };
    car->AddComponent<Recorder>()->out = &order;
    (void)a;
    (void)b;
    Steps(2);
    // A ends at x 1 and B starts at 2, so the jump leaves one and enters the other with no step in
    // between.
    car->transform().SetPosition({3, 0, 0});  // teleport from A into B
    Steps(1);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "Enter A");
    EXPECT_EQ(order[1], "Exit A");
    EXPECT_EQ(order[2], "Enter B");
}
