// Finds by type go through the world's index of live components: the same answers, in creation
// order across the types that match, and a generation that moves whenever an answer could change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/SearchGate.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Small worlds filled with empty component types check searches by type from three sides: what a
// find returns and in which order, when the world and per-type generations move, and when a cached
// lookup has to search again. The type tree is what the tests share: dogs, cats and parrots are
// animals, a puppy is also a dog, a rock is neither, and a parrot alone is noisy. Each test builds
// its own World, so counters and creation order start fresh. Destruction has two stages
// throughout: Destroy hides a component from finds at once, and the next Step removes it from the
// index.
struct Animal : Component {};
struct Dog : Animal {};
struct Cat : Animal {};
struct Rock : Component {};
// An interface not derived from Component, as the game's shared interfaces are.
struct INoisy {
    virtual ~INoisy() = default;
};
struct Parrot : Animal, INoisy {};
struct Puppy : Dog {};
// Searches for a Dog in the callback named by `when`, and in a routine it starts.
struct Searcher : Component {
    // Compared with "Update" and "routine"; with another value, or left empty, the component never
    // searches.
    std::string when;
    // The result is dropped on purpose: the search matters here only for being counted and
    // reported to the scan listener.
    void Update() override {
        if (when == "Update") world().FindObjectOfType<Dog>();
    }
    void Start() override {
        if (when == "routine") StartCoroutine(Search());
    }
    // Waiting a frame before the search moves it out of Start, so the scan is reported under the
    // routine and not under the callback that started it.
    Routine Search() {
        co_await NextFrame();
        world().FindObjectsOfType<Animal>();
    }
    World& world() { return gameObject().world(); }
};
}  // namespace

TEST(FindByType, AnswersInCreationOrderAcrossDerivedTypesAndSkipsInactiveAndDestroyed) {
    World w;
    GameObject* g = w.CreateObject("zoo");
    // The types are interleaved, which tells creation order from grouping by type: lists simply
    // joined per type would put cat2 ahead of dog1.
    Cat* cat1 = g->AddComponent<Cat>();
    Dog* dog1 = g->AddComponent<Dog>();
    Animal* plain = g->AddComponent<Animal>();
    Cat* cat2 = g->AddComponent<Cat>();
    Parrot* parrot = g->AddComponent<Parrot>();
    GameObject* off = w.CreateObject("kennel");
    Dog* hidden = off->AddComponent<Dog>();
    off->SetActive(false);

    EXPECT_EQ(w.FindObjectsOfType<Animal>(), (std::vector<Animal*>{cat1, dog1, plain, cat2, parrot}));
    // Passing true adds components on inactive objects. The hidden dog comes last because it was
    // created last, not because it is inactive.
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, dog1, plain, cat2, parrot, hidden}));
    EXPECT_EQ(w.FindObjectsOfType<Cat>(), (std::vector<Cat*>{cat1, cat2}));
    EXPECT_EQ(w.FindObjectOfType<Animal>(), cat1);
    EXPECT_EQ(w.FindObjectOfType<Dog>(), dog1);
    // INoisy is the second base of Parrot, so the find has to return a pointer adjusted to that
    // base; the static_cast makes the same adjustment for the expected value.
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
    // Two dogs are still in memory, but dog1 is marked for destruction and the other one sits on
    // an inactive object, so the plain find returns none.
    EXPECT_EQ(w.FindObjectsOfType<Dog>(), std::vector<Dog*>{});
    w.Step(0.0f);
    // A zero-length frame is enough to carry out pending destruction. Only dog1 drops out; the
    // inactive dog and the disabled cat1 are still listed when true is passed.
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, plain, cat2, parrot, hidden}));
    w.Destroy(off);
    w.Step(0.0f);
    EXPECT_EQ(w.FindObjectsOfType<Dog>(true), std::vector<Dog*>{});
    EXPECT_EQ(w.FindObjectsOfType<Animal>(true), (std::vector<Animal*>{cat1, plain, cat2, parrot}));

    // A type first asked for when none of it is left is still found when one comes back.
    w.Destroy(g->AddComponent<Puppy>());
    w.Step(0.0f);
    EXPECT_EQ(w.FindObjectOfType<Puppy>(true), nullptr);
    EXPECT_EQ(w.FindObjectsOfType<Dog>(true), std::vector<Dog*>{});
    Puppy* puppy = g->AddComponent<Puppy>();
    EXPECT_EQ(w.FindObjectOfType<Puppy>(), puppy);
    // The new puppy must turn up under its base type too, although both Puppy and Dog were last
    // searched for while none existed.
    EXPECT_EQ(w.FindObjectsOfType<Dog>(), std::vector<Dog*>{puppy});
}

TEST(FindByType, TheGenerationMovesOnEveryChangeAFindCouldSeeAndScansAreCounted) {
    World w;
    GameObject* g = w.CreateObject("a");
    Cat* cat = g->AddComponent<Cat>();
    SearchGate gate;
    // The first Due on a world says yes. After that it says yes once per change of the generation,
    // so asking also uses up the change.
    EXPECT_TRUE(gate.Due(w));
    EXPECT_FALSE(gate.Due(w));
    w.Step(0.02f);  // a frame with no change keeps the gate shut
    EXPECT_FALSE(gate.Due(w));

    auto moves = [&](const char* what, auto&& change) {
        // Each case must open the gate exactly once: the second Due shows that the first one
        // remembered the new generation, and leaves the gate shut for the next case. The
        // generation is compared for difference only, since one change may advance it by more than
        // one.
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
    // Destruction moves the generation twice: here, when the cat stops being found, and again in
    // the Step below, when it leaves the index.
    moves("destroy", [&] { w.Destroy(cat); });
    moves("destroyed", [&] { w.Step(0.0f); });

    const std::uint64_t scans = w.sceneScans();
    w.FindObjectOfType<Dog>();
    w.FindObjectsOfType<Animal>();
    w.FindWithTag("Player");
    w.Find("b");
    w.FindGameObjectsWithTag("Player");
    // Each of the five calls counts as one scan, whether it looks by type, tag or name and whether
    // it returns one result or a list.
    EXPECT_EQ(w.sceneScans(), scans + 5);
}

TEST(FindByType, ATypesGenerationMovesOnlyWithTheComponentsAFindOfItCouldReturn) {
    World w;
    GameObject* g = w.CreateObject("a");
    GameObject* other = w.CreateObject("b");
    const std::uint64_t noDogYet = w.typeGeneration<Dog>();
    Cat* cat = other->AddComponent<Cat>();
    EXPECT_EQ(w.typeGeneration<Dog>(), noDogYet) << "a cat is no dog";
    Dog* dog = g->AddComponent<Dog>();
    EXPECT_NE(w.typeGeneration<Dog>(), noDogYet) << "the first of a type asked for before it existed";

    // Dogs and cats are animals; none of them is noisy.
    auto moves = [&](const char* what, bool dog, bool animal, auto&& change) {
        // Baselines are read anew on each call, so changes made between cases do not leak into the
        // next one. Inside this helper `dog` is the expected flag and hides the outer pointer of
        // that name.
        const std::uint64_t dogs = w.typeGeneration<Dog>(), animals = w.typeGeneration<Animal>();
        const std::uint64_t noisy = w.typeGeneration<INoisy>();
        change();
        // Comparing "did it move" with the flag catches both errors: a change that went unnoticed
        // and a move without cause.
        EXPECT_EQ(w.typeGeneration<Dog>() != dogs, dog) << what;
        EXPECT_EQ(w.typeGeneration<Animal>() != animals, animal) << what;
        EXPECT_EQ(w.typeGeneration<INoisy>(), noisy) << what;
    };
    // One flag serves both types because a dog is an animal: whatever moves Dog also moves Animal,
    // and the false cases here touch neither.
    auto dogMoves = [&](const char* what, bool dog, auto&& change) { moves(what, dog, dog, change); };
    moves("a cat disabled", false, true, [&] { cat->SetEnabled(false); });
    moves("the cat's object hidden", false, true, [&] { other->SetActive(false); });
    // A rename moves the generation of the types on the object, even though a search by type
    // ignores names.
    moves("the cat's object renamed", false, true, [&] { other->SetName("c"); });
    dogMoves("a rock added", false, [&] { g->AddComponent<Rock>(); });
    dogMoves("a frame", false, [&] { w.Step(0.02f); });
    dogMoves("the dog disabled", true, [&] { dog->SetEnabled(false); });
    dogMoves("the dog enabled", true, [&] { dog->SetEnabled(true); });
    dogMoves("its object hidden", true, [&] { g->SetActive(false); });
    dogMoves("its object shown", true, [&] { g->SetActive(true); });
    dogMoves("its object retagged", true, [&] { g->SetTag("Player"); });
    GameObject* child = w.CreateObject("pup");
    child->transform().SetParent(&g->transform(), false);
    Dog* pup = child->AddComponent<Dog>();
    // Only the parent is switched, yet the pup below it stops being active as well, so a change
    // high in the hierarchy has to reach the types of the components under it.
    dogMoves("the parent of a dog hidden", true, [&] { g->SetActive(false); });
    dogMoves("and shown", true, [&] { g->SetActive(true); });
    dogMoves("a dog destroyed", true, [&] { w.Destroy(pup); });
    dogMoves("and gone", true, [&] { w.Step(0.0f); });
    dogMoves("a dog's object destroyed", true, [&] { w.Destroy(g); });
    dogMoves("and gone", true, [&] { w.Step(0.0f); });
    GameObject* aviary = w.CreateObject("aviary");
    const std::uint64_t noisy = w.typeGeneration<INoisy>();
    aviary->AddComponent<Parrot>();
    EXPECT_NE(w.typeGeneration<INoisy>(), noisy) << "an interface's generation moves with its implementers";
}

TEST(FindByType, ALookupSearchesOnceUntilWhatItFindsChanges) {
    World w;
    GameObject* g = w.CreateObject("a");
    Lookup<Dog> dog;
    LookupAll<Animal> animals;
    // Passing true makes this lookup include inactive components; the other two leave them out.
    LookupAll<INoisy> noisy(true);
    // An empty answer must not stick: the same lookup has to return the dog once one is added.
    EXPECT_EQ(dog.Get(w), nullptr);
    Dog* first = g->AddComponent<Dog>();
    Cat* cat = g->AddComponent<Cat>();
    EXPECT_EQ(dog.Get(w), first);
    EXPECT_EQ(animals.Get(w), (std::vector<Animal*>{first, cat}));
    EXPECT_TRUE(noisy.Get(w).empty());

    // Whatever else comes and goes, asking again searches nothing.
    const std::uint64_t scans = w.sceneScans();
    // Creating and destroying a rock moves the world's generation but not those of Dog, Animal or
    // INoisy. So the 15 Get calls of the five passes add no scan, even for the noisy lookup, whose
    // remembered answer is empty.
    for (int i = 0; i < 5; ++i) {
        GameObject* panel = w.CreateObject("panel");
        panel->AddComponent<Rock>();
        panel->SetActive(false);
        w.Destroy(panel);
        w.Step(0.02f);
        EXPECT_EQ(dog.Get(w), first);
        EXPECT_EQ(animals.Get(w).size(), 2u);
        EXPECT_TRUE(noisy.Get(w).empty());
    }
    EXPECT_EQ(w.sceneScans(), scans);

    // A change to what it holds is seen: a destroyed one is never handed out.
    w.Destroy(first);
    // No Step has run yet, so the dog is still in memory; the lookup must drop it at the mark and
    // not wait for the removal.
    EXPECT_EQ(dog.Get(w), nullptr);
    EXPECT_EQ(animals.Get(w), (std::vector<Animal*>{cat}));
    w.Step(0.0f);
    Dog* second = g->AddComponent<Dog>();
    Parrot* parrot = w.CreateObject("aviary")->AddComponent<Parrot>();
    parrot->gameObject().SetActive(false);
    EXPECT_EQ(dog.Get(w), second);
    EXPECT_EQ(noisy.Get(w), (std::vector<INoisy*>{static_cast<INoisy*>(parrot)})) << "inactive ones when asked for";
    // The parrot is an animal too but its object is inactive, so this list leaves it out while the
    // noisy one holds it.
    EXPECT_EQ(animals.Get(w), (std::vector<Animal*>{cat, second}));
}

TEST(FindByType, AScanListenerIsToldWhatWasSoughtAndWhichCallbackSoughtIt) {
    World w;
    w.CreateObject("kennel")->AddComponent<Dog>();
    // Setting `when` after AddComponent is early enough, because Start and Update first run inside
    // Step.
    w.CreateObject("updater")->AddComponent<Searcher>()->when = "Update";
    w.CreateObject("walker")->AddComponent<Searcher>()->when = "routine";
    std::vector<World::SceneScan> seen;
    w.SetScanListener([&](const World::SceneScan& s) { seen.push_back(s); });
    const std::uint64_t scans = w.sceneScans();
    w.Step(0.02f);  // Update searches; the routine waits for the next frame
    w.Step(0.02f);
    w.FindWithTag("Player");
    w.SetScanListener(nullptr);
    w.Find("kennel");
    ASSERT_EQ(seen.size(), 4u);
    // The five are one Update search in the first frame, an Update search and the routine's in the
    // second, then FindWithTag and Find. The last comes after the listener was removed, hence four
    // reports.
    EXPECT_EQ(w.sceneScans(), scans + 5) << "every search counts, told or not";
    EXPECT_STREQ(seen[0].kind, "FindObjectOfType");
    EXPECT_EQ(seen[0].query, "Dog");
    EXPECT_EQ(seen[0].by, "Searcher on 'updater' in Update");
    EXPECT_EQ(seen[0].frame, 1u);
    EXPECT_EQ(seen[1].by, "Searcher on 'updater' in Update");
    // In the second frame the routine resumes after Update, so its report follows the updater's.
    EXPECT_STREQ(seen[2].kind, "FindObjectsOfType");
    EXPECT_EQ(seen[2].query, "Animal");
    EXPECT_NE(seen[2].by.find("a routine of Searcher on 'walker'"), std::string::npos) << seen[2].by;
    EXPECT_STREQ(seen[3].kind, "FindWithTag");
    EXPECT_EQ(seen[3].query, "Player");
    EXPECT_EQ(seen[3].by.find("Searcher"), std::string::npos) << "outside every callback: " << seen[3].by;
}
