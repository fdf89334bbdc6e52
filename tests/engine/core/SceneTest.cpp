/*
 * Checks how a World changes scenes, using scenes built by code instead of files. A builder
 * callback fills each scene with one root object, and the tests then look for those objects by
 * name, read the active scene and follow the loaded and unloaded events. LoadSceneNow finishes
 * within the call, while LoadScene returns an operation that completes during a later Step. Static
 * members of the test components record what happened, so a test has to reset them before it
 * counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Marker : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

// Scenes built by code: each holds one object named after the scene.
void InstallBuilder(World& w, std::vector<std::string>* built) {
    // The position in this list is the build index: Menu is 0 and Game is 1.
    w.SetBuildList({"Menu", "Game"});
    // The builder is kept and called on later loads, so it captures the pointer by value. The
    // vector it points to must outlive those loads.
    w.SetSceneBuilder([built](const std::string& name, World& world, Scene& s) {
        if (name == "Broken") return false;
        // Passing the scene makes the object belong to the scene being built and not to the active
        // one, so it goes when that scene is unloaded.
        world.CreateObject(name + "Root", &s)->AddComponent<Marker>();
        if (built) built->push_back(name);
        return true;
    });
}
}  // namespace

TEST(Scenes, LoadByBuildIndexCompletesAtTheEndOfTheFrame) {
    World w;
    std::vector<std::string> built, loaded, unloaded;
    InstallBuilder(w, &built);
    w.sceneLoaded.Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    w.sceneUnloaded.Add([&](Scene& s) { unloaded.push_back(s.name); });

    ASSERT_TRUE(w.LoadSceneNow("Menu"));
    EXPECT_EQ(w.activeScene().name, "Menu");
    EXPECT_EQ(w.activeScene().buildIndex, 0);

    GameObject* keeper = w.CreateObject("Keeper");
    DontDestroyOnLoad(keeper);
    // The counter is shared by the whole process. Clearing it here leaves only what the next load
    // destroys: MenuRoot's marker, which makes 1.
    Marker::destroyed = 0;

    auto op = w.LoadScene(1);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(w.Find("MenuRoot"), nullptr) << "nothing changes before the frame ends";
    w.Step(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(w.activeScene().name, "Game");
    EXPECT_EQ(w.Find("MenuRoot"), nullptr);
    EXPECT_NE(w.Find("GameRoot"), nullptr);
    EXPECT_NE(w.Find("Keeper"), nullptr) << "kept across the load";
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Game"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "Menu"})) << "the start-up scene goes with the first load";
}

TEST(Scenes, AsyncLoadWaitsForActivationAndAdditiveKeepsTheOldScene) {
    World w;
    InstallBuilder(w, nullptr);
    w.LoadSceneNow("Menu");
    auto op = w.LoadScene("Game", LoadSceneMode::Additive);
    // This has to be set before the first Step, or the load would complete in that frame. While it
    // is held, progress rests at 0.9, and the second Step shows that it stays there.
    op->allowSceneActivation = false;
    w.Step(1.0f / 60);
    w.Step(1.0f / 60);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    w.Step(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(w.Find("MenuRoot"), nullptr);
    EXPECT_NE(w.Find("GameRoot"), nullptr);
    EXPECT_EQ(w.activeScene().name, "Menu") << "an additive load does not change the active scene";
    EXPECT_EQ(w.loadedScenes().size(), 2u);
}

TEST(Scenes, BadRequestsAreReportedNotFatal) {
    World w;
    InstallBuilder(w, nullptr);
    std::vector<std::string> errors;
    Log::SetCapture([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    EXPECT_EQ(w.LoadScene(7), nullptr);
    EXPECT_EQ(w.LoadScene(-1), nullptr);
    EXPECT_FALSE(w.LoadSceneNow("Broken"));
    Log::SetCapture(nullptr);
    // With two scenes in the list, 7 and -1 are both out of range. Each of the three bad requests
    // logs one error.
    EXPECT_EQ(errors.size(), 3u);
}

namespace {
// Reads the argument its scene's load was given, the way a level component does in its Awake.
struct ArgumentReader : Component {
    // Holds one entry per component created, in load order, with -1 standing for no usable int.
    static inline std::vector<int> seen;
    void Awake() override {
        const Scene* s = gameObject().scene();
        // The pointer is null both when the load was given no argument and when the argument has
        // another type, so a reader has to test it before use.
        const int* value = s ? s->LoadArgument<int>() : nullptr;
        seen.push_back(value ? *value : -1);
    }
};
}  // namespace

TEST(Scenes, ALoadsArgumentReachesOnlyThatScenesComponentsWhileTheyAreCreated) {
    World w;
    w.SetBuildList({"Menu", "Game"});
    w.SetSceneBuilder([](const std::string& name, World& world, Scene& s) {
        world.CreateObject(name + "Root", &s)->AddComponent<ArgumentReader>();
        return true;
    });
    ArgumentReader::seen.clear();
    ASSERT_TRUE(w.LoadSceneNow("Menu", LoadSceneMode::Single, 7));
    ASSERT_TRUE(w.LoadScene(1, LoadSceneMode::Single, 42));
    w.Step(1.0f / 60);
    // No mode or argument is passed, so this second load of Game records -1 where the first
    // recorded 42.
    ASSERT_TRUE(w.LoadScene("Game"));  // given nothing: the last load's argument does not stay
    w.Step(1.0f / 60);
    ASSERT_TRUE(w.LoadScene("Menu", LoadSceneMode::Single, std::string("not an int")));
    w.Step(1.0f / 60);
    EXPECT_EQ(ArgumentReader::seen, (std::vector<int>{7, 42, -1, -1})) << "of another type reads as none";
    // The string is still readable from the scene after its load has finished, when asked for by
    // its own type.
    EXPECT_EQ(w.activeScene().LoadArgument<std::string>() ? *w.activeScene().LoadArgument<std::string>() : "",
              "not an int");
}
