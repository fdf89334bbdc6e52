// The steady-state physics step allocates nothing: neither through operator new nor through
// Bullet's own allocator. Both are counted for the whole test binary.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "PhysicsTestScene.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

TEST(PhysicsAllocation, SteadyStateStepAllocatesNothing) {
    World w;
    Ground(w);
    auto* zoneLog = TriggerBox(w, "Zone", {0, 1, 0}, {6, 2, 6})->AddComponent<TriggerLog>();
    GameObject* a = Box(w, "A", {0, 0.5f, 0}, glm::vec3(1.0f), 5.0f);
    GameObject* b = Box(w, "B", {0.2f, 1.6f, 0}, glm::vec3(1.0f), 5.0f);
    b->GetComponent<Rigidbody>()->SetSleepThreshold(0);  // keep one body awake on top of the other
    a->AddComponent<TriggerLog>();
    auto* log = a->GetComponent<TriggerLog>();
    RaycastHit hits[4];
    Collider* found[4];
    auto step = [&] {
        w.Step(0.02f);
        Physics::Raycast({0, 5, 0}, {0, -1, 0}, hits[0]);
        Physics::RaycastNonAlloc({-5, 0.5f, 0}, {1, 0, 0}, hits, 4);
        Physics::OverlapSphereNonAlloc({0, 0.5f, 0}, 1.0f, found, 4);
    };
    for (int i = 0; i < 100; ++i) step();  // warm up: pairs, manifolds, solver pools, query stacks
    log->entries.reserve(log->entries.size() + 1000);  // the test's own recording must not count
    zoneLog->entries.reserve(zoneLog->entries.size() + 1000);
    const long before = AllocationCount();
    for (int i = 0; i < 200; ++i) step();
    const long during = AllocationCount() - before;
    EXPECT_EQ(during, 0) << "allocations in 200 steady-state steps with queries";
    EXPECT_GT(log->Count("Stay"), 100);
}
