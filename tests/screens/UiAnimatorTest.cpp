// The UI animation player: key sampling (held and looping), playing a named state on top of the
// object's pose, and the pose put back when the player stops or is disabled.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "screens/UiAnimator.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

UiAnimationClip Press(bool loop) {
    UiAnimationClip clip;
    clip.name = "Click";
    clip.loop = loop;
    clip.keys = {{0.0f, {1, 1}, 0, 1}, {0.2f, {0.8f, 0.6f}, 10, 0.5f}, {0.4f, {1, 1}, 0, 1}};
    return clip;
}

TEST(UiAnimationClipTest, SamplesBetweenKeysAndHoldsOrWrapsPastTheEnd) {
    struct Case {
        bool loop;
        float t, scaleX, rotation, alpha;
    };
    // At 0.1 s the sample is halfway between the first two keys: scale 0.9, rotation 5, alpha
    // 0.75. Times before the first key or past the last hold that key. A looping clip wraps by its
    // 0.4 s length, so 0.5 reads as 0.1 and 0.6 as 0.2.
    for (const Case& c : {Case{false, -1, 1, 0, 1}, Case{false, 0.1f, 0.9f, 5, 0.75f}, Case{false, 0.2f, 0.8f, 10, 0.5f},
                          Case{false, 0.3f, 0.9f, 5, 0.75f}, Case{false, 5, 1, 0, 1}, Case{true, 0.5f, 0.9f, 5, 0.75f},
                          Case{true, 0.6f, 0.8f, 10, 0.5f}}) {
        const UiAnimationKey k = Press(c.loop).Sample(c.t);
        EXPECT_NEAR(k.scale.x, c.scaleX, 1e-5f) << c.loop << " t=" << c.t;
        EXPECT_NEAR(k.rotation, c.rotation, 1e-4f) << c.loop << " t=" << c.t;
        EXPECT_NEAR(k.alpha, c.alpha, 1e-5f) << c.loop << " t=" << c.t;
    }
    EXPECT_FLOAT_EQ(UiAnimationClip{}.Sample(1).scale.x, 1.0f);  // no keys: the rest pose
}

class UiAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        hand = ui.Box("Hand");
        hand->transform().SetLocalScale({2, 2, 1});
        anim = hand->AddComponent<UiAnimator>();
        anim->states.push_back(Press(true));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui.world.Step(0.05f);
    }

    uitest::UiScene ui;
    engine::GameObject* hand = nullptr;
    UiAnimator* anim = nullptr;
};

TEST_F(UiAnimatorTest, PlaysOnTopOfThePoseAndPutsItBackWhenDisabled) {
    // An unknown state name is refused and leaves the player idle.
    EXPECT_FALSE(anim->Play("Wave"));
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->Play("Click"));
    Frames(4);  // 0.2 s: the deepest press
    EXPECT_EQ(anim->currentState(), "Click");
    // 2 * 0.8 = 1.6 across and 2 * 0.6 = 1.2 down.
    EXPECT_NEAR(hand->transform().localScale().x, 1.6f, 1e-4f);
    EXPECT_NEAR(hand->transform().localScale().y, 1.2f, 1e-4f);
    EXPECT_NEAR(hand->transform().localEulerAngles().z, 10.0f, 1e-3f);
    ASSERT_NE(hand->GetComponent<engine::ui::CanvasGroup>(), nullptr);
    EXPECT_NEAR(hand->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.5f, 1e-4f);

    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    // The comparison is exact, so putting the pose back must leave no rounding residue.
    EXPECT_EQ(hand->transform().localScale(), glm::vec3(2, 2, 1));
    EXPECT_NEAR(hand->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f, 1e-6f);
}

TEST_F(UiAnimatorTest, DefaultStatePlaysWheneverEnabled) {
    anim->defaultState = "Click";
    // SetUp added the component before a default was named, so it must be enabled afresh for the
    // default to start.
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.0f);
}

TEST_F(UiAnimatorTest, RefusesKeysOutOfTimeOrder) {
    UiAnimationClip bad = Press(false);
    bad.name = "Bad";
    // The key times now run 0.4, 0.2, 0.
    std::swap(bad.keys[0], bad.keys[2]);
    anim->states.push_back(bad);
    EXPECT_FALSE(anim->Play("Bad"));
    EXPECT_EQ(hand->transform().localScale(), glm::vec3(2, 2, 1));
}

}  // namespace
