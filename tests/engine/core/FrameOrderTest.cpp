// The frame order and the component lifecycle that much game logic relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Components, an engine system and a coroutine append short entries to this one log, and the tests
// compare it with the exact order of callbacks expected from World. Since the log is global, the
// fixture clears it before each of its tests, and the Lifecycle tests that read it clear it
// themselves. Clearing it again between steps limits each expectation to the phase just run. Many
// frames last 0.001 s, too short to reach a 0.02 s fixed step, so FixedUpdate is absent from their
// logs.
std::vector<std::string> g_log;

// Each callback logs the tag and its own name, such as "p.OnDisable", so several recorders can
// share the log and still be told apart.
struct Recorder : Component {
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_log.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

// Its untagged entries mark where input, physics and rendering fall between the component
// callbacks of a frame.
struct Probe : EngineSystem {
    void PollInput() override { g_log.push_back("input"); }
    void FixedStep(float) override { g_log.push_back("physics"); }
    void Render(float) override { g_log.push_back("render"); }
};

// Each wait resumes in a different phase, and the entry after it shows where. The string is taken
// by value so that it lives in the coroutine's frame; a reference could outlast the caller's
// temporary across the waits.
Routine Waiter(std::string what) {
    co_await FixedStep();
    g_log.push_back(what + ".afterFixed");
    co_await NextFrame();
    g_log.push_back(what + ".afterNextFrame");
    co_await EndOfFrame();
    g_log.push_back(what + ".endOfFrame");
}

// The tag goes through the constructor because Awake and OnEnable can run inside AddComponent; set
// afterwards, it would be missing from those two entries.
Recorder* Add(GameObject* g, const std::string& tag) {
    return g->AddComponent<Recorder>(tag);
}

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};
}  // namespace

TEST_F(FrameOrder, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
    Probe probe;
    world.AddSystem(&probe);
    GameObject* g = world.CreateObject("a");
    auto* r = Add(g, "a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"})) << "at once on an active object";
    g_log.clear();
    r->StartCoroutine(Waiter("r"));

    world.Step(0.02f);  // exactly one fixed step
    // The routine waiting for a fixed step resumes after physics and before Update. It then waits
    // for the next frame, and the Update phase of this same frame does not count as that.
    const std::vector<std::string> frame1 = {"input",         "a.Start",      "a.FixedUpdate", "physics",
                                             "r.afterFixed",  "a.Update",     "a.LateUpdate",  "render"};
    EXPECT_EQ(g_log, frame1);

    g_log.clear();
    world.Step(0.0f);  // no fixed step this frame
    // Even a frame of zero length runs Update, LateUpdate and rendering. The routine resumes after
    // Update, then once more after rendering.
    const std::vector<std::string> frame2 = {"input", "a.Update", "r.afterNextFrame", "a.LateUpdate", "render",
                                             "r.endOfFrame"};
    EXPECT_EQ(g_log, frame2);
    // The probe lives on this function's stack while the world belongs to the fixture and outlives
    // it, so the world must let go of it before the test returns.
    world.RemoveSystem(&probe);
}

TEST_F(FrameOrder, AwakeWaitsForActivationAndStartRunsOnce) {
    GameObject* parent = world.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("child");
    child->transform().SetParent(&parent->transform());
    // The child itself is still active; its inactive parent alone holds back Awake.
    Add(child, "c");
    EXPECT_TRUE(g_log.empty()) << "no callback on an object inactive in the hierarchy";

    world.Step(0.001f);
    EXPECT_TRUE(g_log.empty());

    parent->SetActive(true);
    // Activation runs both callbacks inside SetActive, before a frame is stepped; Start waits for
    // the next Step.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_log.clear();
    world.Step(0.001f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));

    g_log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    world.Step(0.001f);
    // Switching off and on repeats OnDisable and OnEnable only; Awake and Start are not run again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(FrameOrder, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* g = world.CreateObject("doomed");
    GameObject* kid = world.CreateObject("kid");
    kid->transform().SetParent(&g->transform());
    Add(g, "p");
    Add(kid, "k");
    // This frame gets both Starts out of the way, so the Update missing later is due to the
    // destruction and not to a component that has yet to start.
    world.Step(0.001f);
    g_log.clear();

    // A Ref turns false once its target is freed, which a raw pointer cannot show. Using `g`
    // itself is still valid up to the next Step.
    Ref<GameObject> ref(g);
    Ref<GameObject> kidRef(kid);
    Destroy(g);
    EXPECT_TRUE(ref) << "the object lives until the end of the frame";
    EXPECT_EQ(world.Find("doomed"), nullptr) << "but is no longer found";
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr) << "nor are its components";
    Destroy(g);  // twice is harmless

    world.Step(0.001f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef) << "children go with their parent";
    // No Update for objects marked for destruction; OnDisable for all before any OnDestroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "k.OnDisable", "p.OnDestroy", "k.OnDestroy"}));
}

TEST_F(FrameOrder, DestroyedComponentLeavesItsObject) {
    GameObject* g = world.CreateObject("g");
    Recorder* r = Add(g, "r");
    g_log.clear();
    Ref<Recorder> ref(r);
    // Destroyed before its first frame, the component gets OnDisable and OnDestroy but no Start.
    // Its object stays alive, so `g` may still be used after the Step.
    Destroy(r);
    world.Step(0.001f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"})) << "never started";
}

TEST_F(FrameOrder, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
    GameObject* g = world.CreateObject("g");
    Recorder* r = Add(g, "r");
    g_log.clear();
    // OnDisable runs inside this call, and the pending Start is kept back until the component is
    // enabled again.
    r->SetEnabled(false);
    world.Step(0.001f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
    g_log.clear();
    r->SetEnabled(true);
    world.Step(0.001f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameOrder, ComponentsCreatedDuringAPassJoinTheNextPass) {
    struct Spawner : Component {
        int updates = 0;
        void Update() override {
            // Spawns on the first update alone; otherwise the second frame would create another
            // "s" and spoil the expected log.
            if (updates++ == 0) Add(gameObject().world().CreateObject("spawned"), "s");
        }
    };
    world.CreateObject("sp")->AddComponent<Spawner>();
    world.Step(0.001f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}))
        << "created in Update: no Update or LateUpdate before its Start";
    g_log.clear();
    world.Step(0.001f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(FrameOrder, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        float dtSeen = 0;
        void FixedUpdate() override {
            ++fixed;
            // Keeps the latest value. The frames below last 1/60 s, about 0.0167, so reading 0.02
            // proves that the fixed step was in force and not the frame's own length.
            dtSeen = Time::deltaTime();
        }
    };
    auto* c = world.CreateObject("c")->AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    // 60 frames of 1/60 s make one second, and 1 / 0.02 gives 50 steps.
    EXPECT_EQ(c->fixed, 50) << "one second of 0.02 s steps";
    EXPECT_FLOAT_EQ(c->dtSeen, 0.02f) << "deltaTime reads the fixed step inside FixedUpdate";
    EXPECT_NEAR(world.time(), 1.0, 1e-6);

    // Frames go on, but each adds nothing to scaled time, so no fixed step falls due; unscaled
    // time still runs on to 2 s.
    world.SetTimeScale(0);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(c->fixed, 50) << "time scale 0 stops physics";
    EXPECT_NEAR(world.time(), 1.0, 1e-6);
    EXPECT_NEAR(world.unscaledTime(), 2.0, 1e-6);

    world.SetTimeScale(1);
    world.Step(10.0f);  // a stall is capped, not a leap
    // Without a cap, 10 s would mean 500 fixed steps. The bound allows 17, which is 0.34 s of
    // simulated time.
    EXPECT_LE(c->fixed, 50 + 17);
}

TEST(Lifecycle, BatchDefersAwakeUntilEverythingIsWired) {
    g_log.clear();
    World world;
    // Both objects are active, so without the batch each Add would run Awake at once, before the
    // second object exists.
    world.BeginBatch();
    Add(world.CreateObject("one"), "1");
    Add(world.CreateObject("two"), "2");
    EXPECT_TRUE(g_log.empty());
    world.EndBatch();
    // Ending the batch finishes one component before the next, in creation order: Awake and
    // OnEnable for "1", then for "2".
    EXPECT_EQ(g_log, (std::vector<std::string>{"1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable"}));
}

TEST(Lifecycle, PauseAndFocusReachActiveComponents) {
    struct P : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    World world;
    auto* p = world.CreateObject("p")->AddComponent<P>();
    world.Step(0.001f);
    // Both notices arrive during the call itself; no frame has to be stepped for them.
    world.SetApplicationPaused(true);
    world.SetApplicationFocused(false);
    EXPECT_EQ(p->seen, (std::vector<std::string>{"pause", "blur"}));
}

TEST(Lifecycle, ADestroyedComponentWhoseObjectGoesFirstIsSafe) {
    World w;
    g_log.clear();
    GameObject* g = w.CreateObject("g");
    Ref<GameObject> ref(g);
    Destroy(g->AddComponent<Recorder>("x"));
    w.UnloadScene(w.activeScene().name);  // frees the object before the frame ends
    // The component is still queued for destruction although its object is already gone, so this
    // frame must pass over the stale entry.
    w.Step(0.001f);                       // (the asan preset checks for use of freed memory)
    EXPECT_FALSE(ref);
    // A count of one rules out both a lost OnDestroy and a second one from the queued entry.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "x.OnDestroy"), 1) << "destroyed exactly once";
}

// An object waiting for its deferred destruction whose parent goes first (a rebuilt card list,
// then the scene or the world torn down before the frame ends) is never touched again.
TEST(Lifecycle, AnObjectDestroyedWithItsParentBeforeItsOwnTurnIsSafe) {
    g_log.clear();
    {
        World w;
        GameObject* parent = w.CreateObject("parent");
        GameObject* child = w.CreateObject("child");
        child->transform().SetParent(&parent->transform(), false);
        child->AddComponent<Recorder>("c");
        Ref<GameObject> ref(child);
        // Only the child is queued; the parent is not marked and goes with its scene, taking the
        // child along before the queue is handled.
        Destroy(child);
        w.UnloadScene(w.activeScene().name);  // frees parent and child (the asan preset checks)
        w.Step(0.001f);
        EXPECT_FALSE(ref);
        GameObject* other = w.CreateObject("other");
        GameObject* kid = w.CreateObject("kid");
        kid->transform().SetParent(&other->transform(), false);
        Destroy(kid);
    }  // the world goes with `kid` still pending
    // Counted after the block, so the world's own teardown is included. `kid` has no recorder and
    // adds nothing to the log.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "c.OnDestroy"), 1) << "destroyed exactly once";
}
