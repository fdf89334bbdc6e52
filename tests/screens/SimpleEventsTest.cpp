// The lifecycle events of SimpleEvents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "screens/SimpleEvents.h"

namespace {

// Records the name of each event as it fires and compares the whole sequence once at the end, so a
// missing, repeated or misplaced event fails the same check.
TEST(SimpleEventsTest, RaisesEachLifecycleMomentInOrder) {
    engine::World world;
    std::vector<std::string> seen;
    // The batch holds awake back until EndBatch, which gives the listeners time to be attached.
    world.BeginBatch();
    engine::GameObject* g = world.CreateObject("Events");
    auto* events = g->AddComponent<SimpleEvents>();
    for (auto [event, name] : {std::pair{&events->awake, "awake"}, std::pair{&events->start, "start"},
                               std::pair{&events->enable, "enable"}, std::pair{&events->disable, "disable"},
                               std::pair{&events->destroyed, "destroyed"}})
        event->AddListener([&seen, name = std::string(name)] { seen.push_back(name); });
    world.EndBatch();
    world.Step(1.0f / 60);
    g->SetActive(false);
    g->SetActive(true);
    // The object is active here, so destroying it adds a second "disable" before "destroyed".
    engine::Destroy(g);
    world.Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"awake", "enable", "start", "disable", "enable", "disable", "destroyed"}));
}

}  // namespace
