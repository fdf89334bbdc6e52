// Physics benchmarks: one fixed step of a car driving on the test course, against a bare Bullet
// world stepping the same bodies (the ratio is our layer's overhead), and the heap allocations
// of a steady-state step (operator new and Bullet's allocator, counted only while armed).
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "vehicle/ScriptedDrive.h"

namespace {
std::atomic<bool> g_armed{false};
std::atomic<long> g_allocations{0};

void* CountingBulletAlloc(size_t size) {
    if (g_armed.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void BulletFree(void* p) {
    std::free(p);
}
const bool g_hooked = [] {
    btAlignedAllocSetCustom(CountingBulletAlloc, BulletFree);
    return true;
}();

// The content folder: $ZEN_CONTENT_DIR, else the one of this source tree (compiled in).
std::string ContentDir() {
    if (const char* env = std::getenv("ZEN_CONTENT_DIR"); env && *env) return env;
    return ZEN_CONTENT_DIR;
}

// A car circling on the test course, settled into a steady state.
struct CourseDrive {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    CarController* car = nullptr;
    bool Load() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        world->SetPresenting(false);  // the headless game step, as `zentaro sim` runs it
        if (!engine::Content::Install(*world, ContentDir()) || !world->LoadSceneNow("TestCourse"))
            return false;
        std::string error;
        auto script = InputScript::Parse(nlohmann::json::parse(R"([
            {"t": 0.0, "action": "NextGear", "value": true},
            {"t": 0.5, "action": "Acceleration", "value": 0.35},
            {"t": 0.5, "action": "Steer", "value": 0.4}])"),
                                         error);
        car = script ? ScriptedDrive::Spawn(*world, "Santro", std::move(*script), error) : nullptr;
        if (!car) return false;
        for (int i = 0; i < 500; ++i) world->Step(0.02f);  // warm-up: pools, pairs, solver arrays
        return true;
    }
};

void BM_CarStepOnTestCourse(benchmark::State& state) {
    CourseDrive d;
    if (!d.Load()) {
        state.SkipWithError("the test course or the Santro prefab did not load");
        return;
    }
    for (auto _ : state) d.world->Step(0.02f);  // exactly one fixed step per frame
    state.counters["speedKmh"] = d.car->CurrentSpeed * 3.6f;
}
BENCHMARK(BM_CarStepOnTestCourse);

void BM_CarStepAllocations(benchmark::State& state) {
    CourseDrive d;
    if (!d.Load()) {
        state.SkipWithError("the test course or the Santro prefab did not load");
        return;
    }
    g_allocations = 0;
    long steps = 0;
    for (auto _ : state) {
        g_armed = true;
        d.world->Step(0.02f);
        g_armed = false;
        ++steps;
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load());
    state.counters["allocsPerStep"] =
        steps ? static_cast<double>(g_allocations.load()) / static_cast<double>(steps) : 0;
    if (g_allocations.load() != 0) state.SkipWithError("a steady-state step allocated");
}
BENCHMARK(BM_CarStepAllocations)->Iterations(2000);

// The same bodies in a bare Bullet world: ground and wall boxes, the car's body box, and the
// four suspension rays a raycast wheel needs each step.
void BM_BareBulletSameBodies(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape groundShape(btVector3(300, 1, 300)), wallShape(btVector3(7, 1.5f, 0.5f)),
        carBox(btVector3(0.83f, 0.575f, 1.87f));
    btCompoundShape carShape(false, 1);
    carShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.375f, 0)), &carBox);
    btRigidBody ground(0, nullptr, &groundShape), wall(0, nullptr, &wallShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
    wall.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-40, 1.5f, 60.5f)));
    btVector3 inertia;
    carShape.calculateLocalInertia(950, inertia);
    btRigidBody car(950, nullptr, &carShape, inertia);
    car.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, -150)));
    world.addRigidBody(&ground);
    world.addRigidBody(&wall);
    world.addRigidBody(&car);
    car.setActivationState(DISABLE_DEACTIVATION);
    const btVector3 mounts[4] = {
        {-0.75f, 0, 1.25f}, {0.75f, 0, 1.25f}, {-0.75f, 0, -1.4f}, {0.75f, 0, -1.4f}};
    for (auto _ : state) {
        // Hold the body up with four spring pushes found by rays, as a raycast vehicle does.
        for (const btVector3& m : mounts) {
            const btVector3 from = car.getWorldTransform() * m;
            const btVector3 to = from - btVector3(0, 0.52f, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            world.rayTest(from, to, ray);
            if (ray.hasHit()) {
                const float compression = (1.0f - ray.m_closestHitFraction) * 0.52f;
                car.applyImpulse(btVector3(0, 40000 * compression * 0.02f, 0),
                                 from - car.getCenterOfMassPosition());
            }
        }
        world.stepSimulation(0.02f, 0, 0.02f);
        benchmark::DoNotOptimize(car.getWorldTransform());
    }
    world.removeRigidBody(&car);
    world.removeRigidBody(&wall);
    world.removeRigidBody(&ground);
}
BENCHMARK(BM_BareBulletSameBodies);

}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    if (g_armed.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
