// Finds by type go through the world's index of live components: the same answers, in creation
// order across the types that match, and a generation that moves whenever an answer could change.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SearchGate.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Animal : Component {};
struct Dog : Animal {};
struct Cat : Animal {};
struct Rock : Component {};
// An interface not derived from Component, as the game's shared interfaces are.
struct INoisy {
    virtual ~INoisy() = default;
};
struct Parrot : Animal, INoisy {};
}  // namespace

TEST(FindByType, AnswersInCreationOrderAcrossDerivedTypesAndSkipsInactiveAndDestroyed) {
    World w;
    GameObject* g = w.CreateObject("zoo");
    Cat* cat1 = g->AddComponent<Cat>();
    Dog* dog1 = g->AddComponent<Dog>();
    Animal* plain = g->AddComponent<Animal>();
    Cat* cat2 = g->AddComponent<Cat>();
    Parrot* parrot = g->AddComponent<Parrot>();
    GameObject* off = w.CreateObject("kennel");
    Dog* hidden = off->AddComponent<Dog>();
    off->SetActive(false);

    EXPECT_EQ(w.FindObjectsOfType<Animal>(), (std::vector<Animal*>{cat1, dog1, plain, cat2, parrot}));
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, dog1, plain, cat2, parrot, hidden}));
    EXPECT_EQ(w.FindObjectsOfType<Cat>(), (std::vector<Cat*>{cat1, cat2}));
    EXPECT_EQ(w.FindObjectOfType<Animal>(), cat1);
    EXPECT_EQ(w.FindObjectOfType<Dog>(), dog1);
    EXPECT_EQ(w.FindObjectsOfType<INoisy>(), (std::vector<INoisy*>{static_cast<INoisy*>(parrot)}));
    EXPECT_EQ(w.FindObjectOfType<Rock>(), nullptr);
    // A type asked for before any of it exists is found once it does.
    Rock* rock = g->AddComponent<Rock>();
    EXPECT_EQ(w.FindObjectOfType<Rock>(), rock);

    // Disabled and being-destroyed components are not found; after destruction they are gone
    // from the index, and the younger ones keep their order.
    cat1->SetEnabled(false);
    EXPECT_EQ(w.FindObjectOfType<Animal>(), dog1);
    EXPECT_EQ(w.FindObjectOfType<Animal>(true), cat1);
    w.Destroy(dog1);
    EXPECT_EQ(w.FindObjectOfType<Animal>(true), cat1);
    EXPECT_EQ(w.FindObjectsOfType<Dog>(), std::vector<Dog*>{});
    w.Step(0.0f);
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, plain, cat2, parrot, hidden}));
    w.Destroy(off);
    w.Step(0.0f);
    EXPECT_EQ(w.FindObjectsOfType<Dog>(true), std::vector<Dog*>{});
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, plain, cat2, parrot}));
}

TEST(FindByType, TheGenerationMovesOnEveryChangeAFindCouldSeeAndScansAreCounted) {
    World w;
    GameObject* g = w.CreateObject("a");
    Cat* cat = g->AddComponent<Cat>();
    SearchGate gate;
    EXPECT_TRUE(gate.Due(w));
    EXPECT_FALSE(gate.Due(w));
    w.Step(0.02f);  // a frame with no change keeps the gate shut
    EXPECT_FALSE(gate.Due(w));

    auto moves = [&](const char* what, auto&& change) {
        const std::uint64_t before = w.registryGeneration();
        change();
        EXPECT_NE(w.registryGeneration(), before) << what;
        EXPECT_TRUE(gate.Due(w)) << what;
        EXPECT_FALSE(gate.Due(w)) << what;
    };
    moves("add", [&] { g->AddComponent<Dog>(); });
    moves("disable", [&] { cat->SetEnabled(false); });
    moves("enable", [&] { cat->SetEnabled(true); });
    moves("deactivate", [&] { g->SetActive(false); });
    moves("activate", [&] { g->SetActive(true); });
    moves("retag", [&] { g->SetTag("Player"); });
    moves("rename", [&] { g->SetName("b"); });
    moves("create", [&] { w.CreateObject("c"); });
    moves("destroy", [&] { w.Destroy(cat); });
    moves("destroyed", [&] { w.Step(0.0f); });

    const std::uint64_t scans = w.sceneScans();
    w.FindObjectOfType<Dog>();
    w.FindObjectsOfType<Animal>();
    w.FindWithTag("Player");
    w.Find("b");
    w.FindGameObjectsWithTag("Player");
    EXPECT_EQ(w.sceneScans(), scans + 5);
}
