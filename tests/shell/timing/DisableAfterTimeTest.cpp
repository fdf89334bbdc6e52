/*
 * Checks a timer component that switches its object off, or destroys it, a fixed real time after
 * each enable. The fixture builds the object inactive, sets a half-second limit and records the
 * two events in one list, so their number and order can be compared. Each test then activates the
 * object to start the count and steps the world at 60 frames per second.
 */
#include "shell/timing/DisableAfterTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class DisableAfterTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = world.CreateObject("Toast");
        object->SetActive(false);  // authored fields are in place before the first enable
        timer = object->AddComponent<DisableAfterTime>();
        timer->activeTime = 0.5f;
        timer->OnDisabled.AddListener([this] { events.push_back("disabled"); });
        timer->OnDestroyEvent.AddListener([this] { events.push_back("destroyed"); });
    }
    // Counts frames from 1 and returns -1 when the object is still active after maxFrames.
    int FramesUntilInactive(int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.Step(kFrame);
            if (!object->activeSelf()) return frame;
        }
        return -1;
    }

    std::vector<std::string> events;  // outlives the world: its teardown still raises events
    engine::World world;
    engine::GameObject* object = nullptr;
    DisableAfterTime* timer = nullptr;
};

TEST_F(DisableAfterTimeTest, SwitchesOffAfterItsTimeFromEachEnableEvenWhenPaused) {
    engine::Time::SetTimeScale(0.0f);  // counts real time
    object->SetActive(true);
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_EQ(FramesUntilInactive(60), 30);
    EXPECT_EQ(events, std::vector<std::string>{"disabled"});

    object->SetActive(true);  // the count starts again
    EXPECT_EQ(FramesUntilInactive(60), 30);
    EXPECT_EQ(events, (std::vector<std::string>{"disabled", "disabled"}));
}

TEST_F(DisableAfterTimeTest, DestroysTheObjectWhenToldTo) {
    timer->destroyObject = true;
    object->SetActive(true);
    // The reference reports destruction through IsNull, whereas the raw pointer must not be
    // touched once the object is gone.
    engine::Ref<engine::GameObject> ref(object);
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref.IsNull());
    EXPECT_EQ(events, (std::vector<std::string>{"disabled", "destroyed"}));
}

TEST_F(DisableAfterTimeTest, DisablingTheComponentAlsoRaisesOnDisabled) {
    object->SetActive(true);
    world.Step(kFrame);
    timer->SetEnabled(false);
    EXPECT_EQ(events, std::vector<std::string>{"disabled"});
    // 60 frames are twice the limit, so a count still running would have switched the object off.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    EXPECT_TRUE(object->activeSelf()) << "a disabled component does not count down";
}

}  // namespace
