/*
 * Checks the pose at which a physics body is drawn between steps, without a window. Step moves the
 * body and records its pose; PoseAt blends the last two recorded poses by a given alpha, and
 * CurrentPose takes that alpha from the world's leftover fixed time. A transform moved since the
 * last record is shown where it is.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/PoseInterpolator.h"

namespace {

class PoseInterpolatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        body = world.CreateObject("Body");
        interp = body->AddComponent<engine::PoseInterpolator>();
    }
    // One physics step: the body is moved, then its pose recorded.
    void Step(const glm::vec3& p, float yaw) {
        // Move first, record second: the other way round the transform would differ from the last
        // recorded pose and pass for a teleport.
        body->transform().SetPosition(p);
        body->transform().SetEulerAngles({0, yaw, 0});
        interp->RecordTransform();
    }
    engine::World world;
    engine::GameObject* body = nullptr;
    engine::PoseInterpolator* interp = nullptr;
};

TEST_F(PoseInterpolatorTest, BlendsBetweenTheLastTwoSteps) {
    Step({0, 0, 0}, 0);
    Step({0, 0, 2}, 90);
    glm::vec3 p;
    glm::quat q;
    // A quarter of the way: z is 0.25 * 2 = 0.5 and the yaw 0.25 * 90 = 22.5 degrees.
    interp->PoseAt(0.25f, p, q);
    EXPECT_NEAR(p.z, 0.5f, 1e-5f);
    EXPECT_NEAR(engine::QuatToEuler(q).y, 22.5f, 1e-3f);
    interp->PoseAt(1.0f, p, q);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
    interp->PoseAt(7.0f, p, q);  // alpha is clamped
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
}

TEST_F(PoseInterpolatorTest, FirstPoseAndTeleportsShowWithoutSliding) {
    glm::vec3 p;
    glm::quat q;
    body->transform().SetPosition({4, 0, 0});
    interp->PoseAt(0.5f, p, q);  // nothing recorded yet: where it is
    EXPECT_EQ(p, glm::vec3(4, 0, 0));

    Step({0, 0, 0}, 0);
    Step({0, 0, 1}, 0);
    body->transform().SetPosition({50, 0, 50});  // a reset to a checkpoint, outside the step
    interp->PoseAt(0.5f, p, q);
    EXPECT_EQ(p, glm::vec3(50, 0, 50));
    Step({50, 0, 51}, 0);
    interp->PoseAt(0.5f, p, q);
    EXPECT_NEAR(p.z, 50.5f, 1e-4f) << "blends from the teleport target, not from before it";
}

TEST_F(PoseInterpolatorTest, CurrentPoseUsesTheLeftoverOfTheFixedStep) {
    world.Step(0.03f);  // one 0.02 s step, 0.01 s left over: alpha 0.5
    Step({0, 0, 0}, 0);
    Step({0, 0, 4}, 0);
    glm::vec3 p;
    glm::quat q;
    interp->CurrentPose(p, q);
    EXPECT_NEAR(p.z, 2.0f, 1e-3f);
}

}  // namespace
