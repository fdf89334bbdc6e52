#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"

using namespace engine;

TEST(Event, RaisesInSubscriptionOrderAndRemovesByToken) {
    Event<int> e;
    std::vector<int> seen;
    auto t1 = e.Add([&](int v) { seen.push_back(v * 1); });
    e.Add([&](int v) { seen.push_back(v * 10); });
    auto t3 = e.Add([&](int v) { seen.push_back(v * 100); });
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100}));
    EXPECT_TRUE(e.Remove(t1));
    EXPECT_FALSE(e.Remove(t1)) << "a token removes once";
    EXPECT_FALSE(e.Remove(kNoToken));
    seen.clear();
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 200}));
    e.Remove(t3);
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_EQ(e.Add(nullptr), kNoToken) << "an empty callback is not a listener";
}

TEST(Event, RemovalAndAdditionDuringARaiseAreSafe) {
    Event<> e;
    std::vector<std::string> seen;
    EventToken self = 0, victim = 0;
    self = e.Add([&] {
        seen.push_back("self");
        e.Remove(self);    // removes itself while running
        e.Remove(victim);  // and a later listener: it is not called
        e.Add([&] { seen.push_back("late"); });
    });
    victim = e.Add([&] { seen.push_back("victim"); });
    e.Add([&] { seen.push_back("third"); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "third"}));
    seen.clear();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"third", "late"}));
}

TEST(Event, ReentrantRaiseAndClearInsideARaise) {
    Event<int> e;
    int calls = 0;
    e.Add([&](int depth) {
        ++calls;
        if (depth < 2) e.Raise(depth + 1);
    });
    e.Raise(0);
    EXPECT_EQ(calls, 3);
    e.Add([&](int) { e.Clear(); });
    e.Add([&](int) { ++calls; });
    calls = 0;
    e.Raise(5);
    EXPECT_EQ(calls, 1) << "cleared listeners after the clearing one are skipped";
    EXPECT_FALSE(e.HasListeners());
}

TEST(Subscription, ReleasedWhenEitherEndGoes) {
    int calls = 0;
    auto e = std::make_unique<Event<int>>();
    {
        Subscription s = e->Subscribe([&](int v) { calls += v; });
        EXPECT_TRUE(s.Active());
        e->Raise(1);
        Subscription moved = std::move(s);
        EXPECT_FALSE(s.Active()) << "a moved-from handle is empty";
        e->Raise(2);
        EXPECT_EQ(calls, 3);
    }  // the handle goes first: the listener is removed
    EXPECT_EQ(e->Count(), 0u);

    Subscription outlives = e->Subscribe([&](int v) { calls += v; });
    Event<int> other = std::move(*e);  // a moved event keeps its listeners and their handles
    other.Raise(10);
    EXPECT_EQ(calls, 13);
    outlives.Reset();
    EXPECT_EQ(other.Count(), 0u);

    Subscription inert = other.Subscribe([&](int) { ++calls; });
    { Event<int> gone = std::move(other); }  // the event goes first: the handle becomes inert
    EXPECT_FALSE(inert.Active());
    inert.Reset();  // and releasing it touches nothing
    EXPECT_FALSE(Event<int>().Subscribe(nullptr).Active()) << "an empty callback gives an empty handle";
}

TEST(Subscription, SetReleasesAllAndMayBeClearedFromAListener) {
    Event<> a;
    SerializedEvent<bool> b;
    SubscriptionSet set;
    int calls = 0;
    set += a.Subscribe([&] {
        ++calls;
        set.Clear();  // a listener releasing its own set during a raise
    });
    set += a.Subscribe([&] { ++calls; });
    set += b.Subscribe([&](bool) { ++calls; });
    EXPECT_EQ(set.size(), 3u);
    a.Raise();
    EXPECT_EQ(calls, 1) << "the second listener was released before its turn";
    b.Invoke(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(a.HasListeners());
    EXPECT_FALSE(b.HasListeners());
}

TEST(Subscription, ReassignedOrResetFromItsListenerAndSafeAcrossAMoveOverAnEvent) {
    Event<int> e;
    int first = 0, second = 0;
    Subscription s = e.Subscribe([&](int) { ++first; });
    s = e.Subscribe([&](int) { ++second; });  // subscribing again replaces the earlier listener
    e.Raise(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(e.Count(), 1u);

    Event<> once;
    int calls = 0;
    Subscription self;
    self = once.Subscribe([&] {
        ++calls;
        self.Reset();  // a listener that drops itself while the event is being raised
    });
    once.Raise();
    once.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(once.Count(), 0u);

    // Both events hand out the same first token; moving one over the other drops the listeners of
    // the overwritten event, whose handle must not remove the moved-in listener with that token.
    Event<int> target, source;
    int kept = 0;
    Subscription overwritten = target.Subscribe([&](int) { ++first; });
    Subscription movedIn = source.Subscribe([&](int v) { kept += v; });
    target = std::move(source);
    EXPECT_FALSE(overwritten.Active());
    overwritten.Reset();
    target.Raise(5);
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(movedIn.Active());
    movedIn.Reset();
    EXPECT_EQ(target.Count(), 0u);
}

TEST(Subscription, FollowsAMovedSerializedEvent) {
    SerializedEvent<bool> e;
    int calls = 0;
    Subscription s = e.Subscribe([&](bool on) { calls += on ? 1 : 10; });
    SerializedEvent<bool> moved = std::move(e);  // a content field moved into its component
    moved.Invoke(true);
    EXPECT_EQ(calls, 1);
    s.Reset();
    moved.Invoke(false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(moved.HasListeners());
}

namespace {
struct Door : Component {
    std::string last;
};

// Two components of a scene: one owns an event, the other listens to it from its first frame.
struct Emitter : Component {
    Event<int> changed;
};
struct Listener : Component {
    Emitter* source = nullptr;
    int seen = 0;
    Subscription link;
    void Start() override { link = source->changed.Subscribe([this](int v) { seen += v; }); }
};
}  // namespace

TEST(Subscription, ListenerAndEventOwnerMayLeaveTheSceneInAnyOrder) {
    // 0: the listener goes first, 1: the event's owner goes first, 2: both in one frame
    // (the listener created first), 3: both in one frame (the owner created first).
    for (int order = 0; order < 4; ++order) {
        SCOPED_TRACE(order);
        World w;
        GameObject* first = w.CreateObject("first");
        GameObject* second = w.CreateObject("second");
        GameObject* emitterObj = order == 3 ? first : second;
        GameObject* listenerObj = order == 3 ? second : first;
        auto* emitter = emitterObj->AddComponent<Emitter>();
        auto* listener = listenerObj->AddComponent<Listener>();
        listener->source = emitter;
        w.Step(0.02f);
        emitter->changed.Raise(2);
        ASSERT_EQ(listener->seen, 2);
        ASSERT_TRUE(listener->link.Active());

        if (order == 0) {
            Destroy(listenerObj);
            w.Step(0.02f);
            EXPECT_EQ(emitter->changed.Count(), 0u) << "the listener left with its component";
            emitter->changed.Raise(1);
        } else if (order == 1) {
            Destroy(emitterObj);
            w.Step(0.02f);
            EXPECT_FALSE(listener->link.Active()) << "the event went with its owner";
            listener->link.Reset();
            EXPECT_EQ(listener->seen, 2);
        } else {
            // Either memory may go first; a handle that touched a freed event fails here under
            // AddressSanitizer.
            Destroy(listenerObj);
            Destroy(emitterObj);
            w.Step(0.02f);
            EXPECT_EQ(w.FindObjectOfType<Emitter>(true), nullptr);
            EXPECT_EQ(w.FindObjectOfType<Listener>(true), nullptr);
        }
    }
}

TEST(SerializedEvent, BindingsRunBeforeCodeListenersAndSkipMissingTargets) {
    World w;
    MethodRegistry::Register("Door", "Open", [](Component& c, const nlohmann::json& arg) {
        static_cast<Door&>(c).last = arg.is_string() ? arg.get<std::string>() : "?";
    });
    GameObject* panel = w.CreateObject("panel");
    panel->SetActive(false);
    GameObject* doorObj = w.CreateObject("door");
    auto* door = doorObj->AddComponent<Door>();
    GameObject* gone = w.CreateObject("gone");

    SerializedEvent<int> ev;
    std::vector<std::string> order;
    ev.AddListener([&](int v) { order.push_back("code:" + std::to_string(v) + ":" + (panel->activeSelf() ? "on" : "off")); });
    ev.bindings().push_back({panel, "panel", "SetActive", "", true});
    ev.bindings().push_back({doorObj, "door", "Open", "Door", "wide"});
    ev.bindings().push_back({gone, "gone", "SetActive", "", false});
    Destroy(gone);
    w.Step(0.01f);

    ev.Invoke(7);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(door->last, "wide");
    EXPECT_EQ(order, (std::vector<std::string>{"code:7:on"}));
}
