/*
 * Exercises three singleton bases inside a live World: one is null until a component of it wakes,
 * one makes its own object on the first request, and one searches the scene but creates nothing.
 * In each, a duplicate component removes itself and the first keeps serving. Destruction is only
 * marked at first and completes in World::Step, so the tests step once before checking that
 * something is gone. The last test runs two worlds in turn to show that services, the pause flag
 * and listeners belong to a world and do not carry over.
 */
#include "shell/singletons/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/singletons/NewSystem/UsableScript/SingletonBehaviour.h"
#include "core/GameManager.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "core/PlayerEventHandler.h"
#include "shell/singletons/Utils/SingletonBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// One step of this length is enough to complete pending destruction.
constexpr float kFrame = 1.0f / 60;

// The counter shows how often OnCreated ran: once for the accepted instance, and not at all for a
// duplicate.
class SceneService : public Singleton<SceneService> {
public:
    int created = 0;

protected:
    void OnCreated() override { ++created; }
};

// The name of this class is checked too, since the object made on demand is named after it.
class OnDemandService : public NewSystem::UsableScript::SingletonBehaviour<OnDemandService> {
public:
    int created = 0;

protected:
    void OnCreated() override { ++created; }
};

// Needs no members of its own; the base does the searching and the removal of duplicates.
class FoundService : public Utils::SingletonBehaviour<FoundService> {};

class SingletonBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text arrives as a view, so it is copied into a string to outlive the call.
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // Must happen before the fixture is destroyed. Members go in reverse order, lines before
    // world, so anything logged while the world is torn down would otherwise be added to a dead
    // vector.
    void TearDown() override { engine::Log::SetCapture(nullptr); }

    engine::World world;
    std::vector<std::string> lines;
};

// ---- Singleton<T> ---------------------------------------------------------------------------

TEST_F(SingletonBasesTest, SingletonIsNullUntilCreatedAndNeverCreatesItself) {
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);

    // The object is active, so the component wakes inside AddComponent and is registered without a
    // step.
    auto* first = world.CreateObject("Services")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), first);
    EXPECT_EQ(first->created, 1);
}

TEST_F(SingletonBasesTest, SecondSingletonRemovesItsOwnComponentAndTheFirstKeepsServing) {
    auto* first = world.CreateObject("A")->AddComponent<SceneService>();
    engine::GameObject* otherObject = world.CreateObject("B");
    auto* second = otherObject->AddComponent<SceneService>();
    // The plain pointer must not be used once the step has destroyed the component; the Ref can
    // still be asked and then reads as null.
    engine::Ref<SceneService> secondRef(second);

    EXPECT_EQ(SceneService::Instance(), first);
    EXPECT_EQ(second->created, 0) << "a duplicate does nothing more than remove itself";
    // Still valid to read here, because the component is only marked until the next step.
    EXPECT_TRUE(second->IsBeingDestroyed());

    world.Step(kFrame);
    EXPECT_TRUE(secondRef.IsNull());
    EXPECT_NE(world.Find("B"), nullptr) << "only the component goes, not its object";
    EXPECT_EQ(SceneService::Instance(), first);
}

TEST_F(SingletonBasesTest, DuplicateOnTheSameObjectDoesNotTakeTheFirstWithIt) {
    engine::GameObject* g = world.CreateObject("Services");
    auto* first = g->AddComponent<SceneService>();
    g->AddComponent<SceneService>();
    world.Step(kFrame);

    ASSERT_EQ(SceneService::Instance(), first);
    // Had the duplicate destroyed its object instead of itself, the first service would have gone
    // too.
    EXPECT_EQ(g->GetComponents<SceneService>().size(), 1u);
}

TEST_F(SingletonBasesTest, DestroyedSingletonReadsNullAndALaterOneTakesOver) {
    auto* first = world.CreateObject("A")->AddComponent<SceneService>();
    engine::Destroy(first);
    // Created in the same frame as the first one's destruction: it must not remove itself.
    auto* second = world.CreateObject("B")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), second);
    // Completes the first one's destruction, which must not clear the registration that the second
    // has taken over.
    world.Step(kFrame);
    EXPECT_EQ(SceneService::Instance(), second);
    EXPECT_EQ(second->created, 1);

    engine::Destroy(second);
    world.Step(kFrame);
    EXPECT_EQ(SceneService::Instance(), nullptr);
}

TEST_F(SingletonBasesTest, DontDestroyOnLoadMovesTheServiceToTheKeptScene) {
    engine::GameObject* g = world.CreateObject("Kept");
    g->SetActive(false);  // Awake waits until the authored flag is in place
    g->AddComponent<SceneService>()->dontDestroyOnLoad = true;
    g->SetActive(true);
    // The move happens as the object is activated, so no step is needed to see it.
    EXPECT_EQ(g->scene(), &world.dontDestroyOnLoadScene());

    engine::GameObject* plain = world.CreateObject("Plain");
    plain->AddComponent<SceneService>();  // duplicate: no keep-alive for it either
    EXPECT_NE(plain->scene(), &world.dontDestroyOnLoadScene());
    world.Step(kFrame);
    EXPECT_EQ(plain->GetComponent<SceneService>(), nullptr);
}

// ---- NewSystem::UsableScript::SingletonBehaviour<T> ---------------------------------------------

TEST_F(SingletonBasesTest, OnDemandServiceIsCreatedOnceNamedAfterItsType) {
    OnDemandService* made = OnDemandService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "OnDemandService");
    EXPECT_EQ(made->created, 1);
    EXPECT_TRUE(OnDemandService::InstanceCreated());
    EXPECT_EQ(OnDemandService::Instance(), made);
    // Two requests were made and one object exists, so the second request reused the first result.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SingletonBasesTest, OnDemandServiceIsNotRecreatedAfterItWasDestroyed) {
    OnDemandService* made = OnDemandService::Instance();
    // Destroys the whole object, not just the component, so that the object count can return to
    // zero.
    engine::Destroy(&made->gameObject());
    world.Step(kFrame);

    // The world remembers that the service was made once, so this request returns null and does
    // not build a replacement.
    EXPECT_EQ(OnDemandService::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SingletonBasesTest, OnDemandServicePlacedInTheSceneIsFoundEvenWhenInactive) {
    engine::GameObject* g = world.CreateObject("Placed");
    g->SetActive(false);
    auto* placed = g->AddComponent<OnDemandService>();  // not awoken yet: found by the search

    EXPECT_EQ(OnDemandService::Instance(), placed);
    // The request found the placed component and did not add an object of its own.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SingletonBasesTest, OnDemandDuplicateLogsAndRemovesItself) {
    OnDemandService* first = OnDemandService::Instance();
    auto* second = world.CreateObject("Other")->AddComponent<OnDemandService>();
    engine::Ref<OnDemandService> secondRef(second);

    EXPECT_EQ(second->created, 0);
    world.Step(kFrame);
    EXPECT_TRUE(secondRef.IsNull());
    EXPECT_EQ(OnDemandService::Instance(), first);
    // Matches a whole logged line, including the space at its end.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "OnDemandService already present in the scene so no need to use this "),
              lines.end());
}

// ---- Utils::SingletonBehaviour<T> --------------------------------------------------------------

TEST_F(SingletonBasesTest, FoundServiceIsSearchedForButNeverCreated) {
    EXPECT_EQ(FoundService::GetInstance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);

    engine::GameObject* g = world.CreateObject("Placed");
    g->SetActive(false);
    auto* placed = g->AddComponent<FoundService>();
    // The first lookup above found nothing, and that null must not be remembered, or this
    // component would be missed.
    EXPECT_EQ(FoundService::GetInstance(), placed) << "an empty result is searched again later";
}

TEST_F(SingletonBasesTest, FoundServiceDuplicateRemovesItselfSilently) {
    auto* first = world.CreateObject("A")->AddComponent<FoundService>();
    auto* second = world.CreateObject("B")->AddComponent<FoundService>();
    engine::Ref<FoundService> secondRef(second);
    world.Step(kFrame);

    EXPECT_TRUE(secondRef.IsNull());
    EXPECT_EQ(FoundService::GetInstance(), first);
    // Unlike the on-demand base, this one logs no line when it drops a duplicate.
    EXPECT_TRUE(lines.empty());
}

// ---- One world after another -------------------------------------------------------------------

// Every base keeps its instance in the World: a second world, made after the first is gone, sees
// none of the first one's services, flags or listeners.
TEST(SingletonWorlds, ASecondWorldStartsWithNoneOfTheFirstWorldsServicesOrListeners) {
    // Declared outside the block because the listener holds a reference to it and the count is
    // read after the first world is gone.
    int heard = 0;
    {
        engine::World first;
        first.CreateObject("Scene")->AddComponent<SceneService>();
        first.CreateObject("Found")->AddComponent<FoundService>();
        OnDemandService* made = OnDemandService::Instance();
        engine::Destroy(&made->gameObject());  // "created once": this world makes no other
        first.CreateObject("Player")->AddComponent<PlayerEventHandler>();
        PanelsHandlerEvent::InformPanelClose().Add([&](int) { ++heard; });
        GameManager::Pause(true);
        first.Step(kFrame);
        // These checks confirm that the first world really held services, a pause and a used-up
        // on-demand service. Without them the empty results below would prove nothing.
        ASSERT_NE(SceneService::Instance(), nullptr);
        ASSERT_NE(FoundService::GetInstance(), nullptr);
        ASSERT_NE(PlayerEventHandler::GetInstance(), nullptr);
        ASSERT_EQ(OnDemandService::Instance(), nullptr);
        ASSERT_TRUE(GameManager::IsGamePaused());
    }
    EXPECT_EQ(SceneService::Instance(), nullptr) << "no world, no services";
    EXPECT_EQ(OnDemandService::Instance(), nullptr) << "and nothing is created without one";

    engine::World second;
    // All of these come before the on-demand request further down, while the second world is still
    // untouched.
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_EQ(FoundService::GetInstance(), nullptr);
    EXPECT_EQ(PlayerEventHandler::GetInstance(), nullptr);
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_FALSE(PanelsHandlerEvent::InformPanelClose().HasListeners());
    // Raising with no listeners must be harmless, and heard stays 0 because the first world's
    // listener is gone.
    PanelsHandlerEvent::InformPanelClose().Raise(1);
    EXPECT_EQ(heard, 0);
    OnDemandService* fresh = OnDemandService::Instance();
    ASSERT_NE(fresh, nullptr) << "the first world's \"created once\" does not carry over";
    EXPECT_EQ(fresh->created, 1);
    // The new service must live in the world that is current now.
    EXPECT_EQ(&fresh->gameObject().world(), &second);
}

}  // namespace
