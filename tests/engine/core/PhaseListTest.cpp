// The frame visits only components with work in a phase, in creation order, and starts only
// those still to start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Idle : Component {};                       // no per-frame work at all
struct Updater : Component {
    void Update() override { g_calls.push_back("U" + std::to_string(id)); }
    int id = 0;
};
struct LateOnly : Component {
    void LateUpdate() override { g_calls.push_back("L"); }
};
struct Physics : Component {
    void FixedUpdate() override { g_calls.push_back("F"); }
};
// Inherits an override: still has work in Update.
struct DerivedUpdater : Updater {
    void Start() override {}
};
// An override that calls its base class's (empty) Update: it must still be visited.
struct CallsBase : Idle {
    void Update() override {
        Idle::Update();
        g_calls.push_back("B");
    }
};
// Overrides privately: cannot be named from outside, counted as overriding.
class Hidden : public Component {
    void Update() override { g_calls.push_back("H"); }
};
}  // namespace

TEST(PhaseLists, TypesAreJudgedByTheirDeclaredOverrides) {
    static_assert(PhasesOverriddenBy<Idle>() == 0);
    static_assert(PhasesOverriddenBy<Transform>() == 0);
    static_assert(PhasesOverriddenBy<Updater>() == kPhaseUpdate);
    static_assert(PhasesOverriddenBy<DerivedUpdater>() == kPhaseUpdate);
    static_assert(PhasesOverriddenBy<LateOnly>() == kPhaseLateUpdate);
    static_assert(PhasesOverriddenBy<Physics>() == kPhaseFixedUpdate);
    static_assert(PhasesOverriddenBy<CallsBase>() == kPhaseUpdate);
    static_assert((PhasesOverriddenBy<Hidden>() & kPhaseUpdate) != 0);
    // A type made as a plain Component pointer (never recorded) is visited in every phase.
    struct Unrecorded : Component {};
    EXPECT_EQ(PhasesOf(typeid(Unrecorded)), kAllPhases);
}

TEST(PhaseLists, OnlyComponentsWithWorkAreVisitedInCreationOrder) {
    World world;
    g_calls.clear();
    GameObject* g = world.CreateObject("g");
    for (int i = 0; i < 200; ++i) g->AddComponent<Idle>();
    g->AddComponent<Updater>()->id = 1;
    g->AddComponent<LateOnly>();
    g->AddComponent<DerivedUpdater>()->id = 2;
    g->AddComponent<CallsBase>();
    g->AddComponent<Hidden>();
    g->AddComponent<Physics>();
    g->AddComponent<Updater>()->id = 3;
    // Transforms and idle components are in no list.
    EXPECT_EQ(world.PhaseListSize(kPhaseUpdate), 5u);
    EXPECT_EQ(world.PhaseListSize(kPhaseLateUpdate), 1u);
    EXPECT_EQ(world.PhaseListSize(kPhaseFixedUpdate), 1u);
    world.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F", "U1", "U2", "B", "H", "U3", "L"}));
    EXPECT_EQ(world.StartListSize(), 0u) << "every component started";
}

TEST(PhaseLists, DestroyedAndDisabledComponentsLeaveTheirPhasesAndLateStartersStillStart) {
    World world;
    g_calls.clear();
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    auto* first = a->AddComponent<Updater>();
    first->id = 1;
    b->AddComponent<Updater>()->id = 2;
    GameObject* later = world.CreateObject("later");
    later->SetActive(false);
    later->AddComponent<Updater>()->id = 3;
    world.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(world.StartListSize(), 1u) << "the inactive one waits to start";

    g_calls.clear();
    first->SetEnabled(false);
    world.Destroy(b);
    world.Step(0.02f);
    EXPECT_EQ(g_calls, std::vector<std::string>{}) << "disabled: skipped; destroyed: gone at the end of the frame";
    EXPECT_EQ(world.PhaseListSize(kPhaseUpdate), 2u);

    g_calls.clear();
    first->SetEnabled(true);
    later->SetActive(true);  // starts on the next frame, visited in creation order
    world.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U1", "U3"}));
    EXPECT_EQ(world.StartListSize(), 0u);

    // An object made in an Update joins the next frame's pass.
    struct Spawner : Component {
        void Update() override {
            if (!spawned) gameObject().world().CreateObject("new")->AddComponent<Updater>()->id = 9;
            spawned = true;
        }
        bool spawned = false;
    };
    later->AddComponent<Spawner>();
    g_calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U1", "U3"}));
    g_calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U1", "U3", "U9"}));
}
