// The World's service registry: one per type, made on demand, destroyed with its World (after
// the objects, newest first), and never visible from another World.
#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace {

// Since value starts at 0, a reading of 0 means the registry has just made the service, while 7, 5
// or 2 would mean an older instance was handed out.
struct Counter {
    int value = 0;
};

// An event held as a service lives exactly as long as its registry, so a subscription to it shows
// whether listeners can leak from one World into the next.
struct Hub {
    engine::Event<int> changed;
};

// Records its destruction in a shared log, to check the order.
struct Tracked {
    Tracked() = default;
    Tracked(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    // A default-made Tracked has a null log and is destroyed silently. Otherwise the log is
    // written during destruction, so the vector must outlive the registry that holds the service.
    ~Tracked() {
        if (log) log->push_back(name);
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
};
// First and Second add nothing to Tracked. They exist because the registry keeps one service per
// type, so logging two destructions takes two types.
struct First : Tracked {
    using Tracked::Tracked;
};
struct Second : Tracked {
    using Tracked::Tracked;
};
// Makes another service while the registry is being cleared.
struct Spawner {
    engine::Services* services = nullptr;
    std::vector<std::string>* log = nullptr;
    // Emplacing from a destructor changes the registry in the middle of its own clearing. Both
    // pointers are borrowed and must still be valid at that moment.
    ~Spawner() {
        if (services) services->Emplace<First>(log, "spawned late");
    }
};

class ServiceComponent : public engine::Component {
public:
    // Awake runs inside AddComponent, so a test can read claimed as soon as AddComponent returns.
    // The result is stored because a refused claim has no other effect on this component.
    void Awake() override { claimed = engine::ClaimServiceSlot(*this); }
    bool claimed = false;
};

// Reads a service from OnDestroy, which runs while its World is being torn down.
class ReadsOnDestroy : public engine::Component {
public:
    // If the services were destroyed before the objects, the lookup would give null and *seen
    // would keep its old value, which is how the test tells the two orders apart.
    void OnDestroy() override {
        if (Counter* c = engine::FindCurrentService<Counter>()) *seen = c->value;
    }
    int* seen = nullptr;
};

TEST(Services, GetMakesOneOfEachTypeFindDoesNotMakeAndRemoveDestroys) {
    engine::Services services;
    EXPECT_EQ(services.Find<Counter>(), nullptr);
    EXPECT_TRUE(services.empty());

    Counter& c = services.Get<Counter>();
    c.value = 7;
    EXPECT_EQ(&services.Get<Counter>(), &c) << "one per type";
    EXPECT_EQ(services.Find<Counter>(), &c);
    EXPECT_EQ(services.Find<Hub>(), nullptr) << "another type is another service";

    // Emplace on a type that is already present replaces the service instead of adding one, so the
    // size stays 1. The reference c is not used after this point.
    Counter& replaced = services.Emplace<Counter>(Counter{3});
    EXPECT_EQ(replaced.value, 3);
    EXPECT_EQ(services.size(), 1u);

    services.Remove<Counter>();
    EXPECT_EQ(services.Find<Counter>(), nullptr);
    EXPECT_EQ(services.Get<Counter>().value, 0) << "made afresh after removal";
}

TEST(Services, ClearDestroysNewestFirstIncludingServicesMadeWhileClearing) {
    // Declared outside the inner scope because the services write to it while they are being
    // destroyed.
    std::vector<std::string> log;
    {
        engine::Services services;
        // Made first, so destroyed last: by then "second" and "first" are in the log. Its
        // destructor then puts a new First into the registry, and Clear has to go on until that
        // one is destroyed too, which gives "spawned late" as the third entry.
        services.Emplace<Spawner>(&services, &log);
        services.Emplace<First>(&log, "first");
        services.Emplace<Second>(&log, "second");
        services.Clear();
        EXPECT_TRUE(services.empty());
        EXPECT_EQ(services.Find<First>(), nullptr);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "spawned late"}));
}

TEST(Services, WithoutAWorldThereIsNoRegistry) {
    // Precondition: a World still alive here would make the lookups below test something else.
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(engine::Services::Current(), nullptr);
    EXPECT_EQ(engine::FindCurrentService<Counter>(), nullptr);
    EXPECT_EQ(engine::FindServiceSlot<ServiceComponent>(), nullptr);
}

TEST(Services, TwoWorldsInARowShareNoServiceSlotOrListener) {
    int heard = 0;
    engine::Subscription kept;  // outlives the first world on purpose
    {
        engine::World first;
        engine::CurrentService<Counter>().value = 5;
        kept = engine::CurrentService<Hub>().changed.Subscribe([&](int v) { heard += v; });
        auto* service = first.CreateObject("Service")->AddComponent<ServiceComponent>();
        EXPECT_TRUE(service->claimed);
        EXPECT_EQ(engine::FindServiceSlot<ServiceComponent>(), service);
        engine::CurrentService<Hub>().changed.Raise(1);
        EXPECT_EQ(heard, 1);
    }
    EXPECT_FALSE(kept) << "the listener went with its world's event";

    engine::World second;
    // This lookup must come before the next line, because CurrentService makes a missing Counter
    // and would hide whether one was carried over.
    EXPECT_EQ(engine::FindCurrentService<Counter>(), nullptr);
    EXPECT_EQ(engine::CurrentService<Counter>().value, 0);
    EXPECT_EQ(engine::FindServiceSlot<ServiceComponent>(), nullptr);
    EXPECT_FALSE(engine::CurrentService<Hub>().changed.HasListeners());
    // Had the first world's listener survived, heard would now be 11.
    engine::CurrentService<Hub>().changed.Raise(10);
    EXPECT_EQ(heard, 1);
    kept.Reset();  // inert: nothing to remove, nothing breaks

    auto* again = second.CreateObject("Service")->AddComponent<ServiceComponent>();
    EXPECT_TRUE(again->claimed) << "the first world's instance does not block the second's";
}

TEST(Services, ANestedWorldIsCurrentWhileItLivesAndTheOuterOneKeepsItsOwn) {
    engine::World outer;
    engine::CurrentService<Counter>().value = 1;
    {
        engine::World inner;
        EXPECT_EQ(engine::Services::Current(), &inner.services());
        // The outer World does hold a Counter, so null here shows that a lookup does not fall back
        // to the enclosing World.
        EXPECT_EQ(engine::FindCurrentService<Counter>(), nullptr);
        engine::CurrentService<Counter>().value = 2;
    }
    EXPECT_EQ(engine::Services::Current(), &outer.services());
    EXPECT_EQ(engine::CurrentService<Counter>().value, 1);
}

TEST(Services, FirstClaimWinsAndAClaimOnItsWayOutGivesWay) {
    engine::World world;
    auto* first = world.CreateObject("A")->AddComponent<ServiceComponent>();
    auto* second = world.CreateObject("B")->AddComponent<ServiceComponent>();
    EXPECT_TRUE(first->claimed);
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(engine::FindServiceSlot<ServiceComponent>(), first);

    world.Destroy(first);  // gone at the end of the frame, but already not serving
    auto* third = world.CreateObject("C")->AddComponent<ServiceComponent>();
    EXPECT_TRUE(third->claimed);
    // The step carries out the delayed destruction of first. That must not empty the slot, which
    // third has taken over in the meantime.
    world.Step(1.0f / 60);
    EXPECT_EQ(engine::FindServiceSlot<ServiceComponent>(), third);
}

TEST(Services, ObjectsTornDownWithTheWorldStillReachItsServices) {
    int seen = -1;
    {
        engine::World world;
        engine::CurrentService<Counter>().value = 42;
        // The pointer is set after Awake but before the World ends, in time for OnDestroy. The
        // starting -1 cannot be mistaken for the stored 42.
        world.CreateObject("Reader")->AddComponent<ReadsOnDestroy>()->seen = &seen;
    }
    EXPECT_EQ(seen, 42);
}

}  // namespace
