// SteerWheelUI: turning the on-screen wheel with a pointer, the return after a release, the
// slide assist.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/vehiclekit/SteerWheelUI.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::SteerWheelUI;

// A vehicle whose readings the test sets (no body, no physics step).
struct StillVehicle : engine::VehicleController {
    void Awake() override {}
    void FixedUpdate() override {}
};

// A wheel with round numbers to reckon with: full lock is 200 degrees either way, and at 400
// degrees per second it comes back from full lock in half a second.
struct Wheel {
    uitest::UiScene ui;
    SteerWheelUI* wheel = nullptr;
    glm::vec2 centre;

    Wheel() {
        wheel = ui.Box("Wheel", nullptr, {0, 0}, {300, 300})->AddComponent<SteerWheelUI>();
        wheel->MaxSteerWheelAngle = 200.0f;
        wheel->SteerWheelToDefaultSpeed = 400.0f;
        centre = ui.At({0, 0});
    }
    // Angles count anticlockwise from the right-hand side, so 90 is the top of the wheel and going
    // from 90 to 0 is a quarter turn clockwise. The default radius of 100 lies inside the 300-unit
    // box, whose half width is 150.
    glm::vec2 OnRim(float degrees, float radius = 100.0f) const {
        const float r = glm::radians(degrees);
        return centre + radius * glm::vec2(std::cos(r), std::sin(r));
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) ui.world.Step(1.0f / 60);
    }
    // Takes hold at `from` degrees and drags along the rim to `to`, a frame per 10 degrees.
    void Turn(float from, float to, int pointer = 1) {
        ui.events->InjectPointerDown(pointer, OnRim(from));
        Frame();
        // A drag of 540 degrees becomes 54 moves. The small steps matter because the end point
        // alone cannot tell a long turn from a short one: 90 - 540 = -450 is the same spot on the
        // rim as -90. When from equals to there are no steps, so the division in the loop is not
        // reached.
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 10.0f));
        for (int i = 1; i <= steps; ++i) {
            ui.events->InjectPointerMove(pointer, OnRim(from + (to - from) * static_cast<float>(i) / steps));
            Frame();
        }
    }
    float DrawnAngle() const {
        const float z = wheel->transform().localEulerAngles().z;
        // Brings the Euler reading into a signed range, so 260 becomes -100. Angles beyond half a
        // turn cannot be recovered this way: -200 would read as 160.
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST(SteerWheelTest, TurningClockwiseSteersRightInProportionUpToFullLock) {
    const struct {
        float turn;  // degrees dragged, clockwise negative
        float horizontal;
    } cases[] = {{-90, 0.45f}, {90, -0.45f}, {-180, 0.9f}, {-540, 1.0f}, {400, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        Wheel w;
        w.Turn(90, 90 + c.turn);
        EXPECT_NEAR(w.wheel->HorizontalControl(), c.horizontal, 1e-3f);
        EXPECT_TRUE(w.wheel->IsSteering());
        EXPECT_NEAR(w.wheel->WheelAngle(), std::clamp(c.turn, -200.0f, 200.0f), 0.05f);
        // Half a turn or more is left out because DrawnAngle cannot tell its direction.
        if (std::abs(c.turn) < 180) {
            EXPECT_NEAR(w.DrawnAngle(), c.turn, 0.05f) << "the picture turns with the hand";
        }
    }
}

TEST(SteerWheelTest, ReleasedTheWheelComesBackAtItsReturnSpeedAndStops) {
    Wheel w;
    w.Turn(90, -110);  // full lock to the right: -200 degrees
    ASSERT_NEAR(w.wheel->WheelAngle(), -200.0f, 0.05f);
    w.ui.events->InjectPointerUp(1, w.OnRim(-110));
    w.Frame(15);  // 0.25 s at 400 degrees per second: half way
    EXPECT_NEAR(w.wheel->WheelAngle(), -100.0f, 0.5f);
    EXPECT_TRUE(w.wheel->IsSteering()) << "still coming back";
    // Together with the first 15 this makes 31 frames, worth about 207 degrees of return for a
    // 200-degree turn. The spare frame covers rounding, and the exact zero shows the wheel stops
    // at the middle instead of swinging past it.
    w.Frame(16);
    EXPECT_FLOAT_EQ(w.wheel->WheelAngle(), 0.0f);
    EXPECT_FLOAT_EQ(w.wheel->HorizontalControl(), 0.0f);
    EXPECT_FALSE(w.wheel->IsSteering());
}

TEST(SteerWheelTest, OnlyThePointerThatTookHoldTurnsTheWheel) {
    Wheel w;
    // Pointer 1 is not lifted, so it still holds the wheel at about -90 degrees while the second
    // finger moves.
    w.Turn(90, 0, 1);
    const float held = w.wheel->WheelAngle();
    // A second finger sweeping round the wheel (a thumb on a pedal, say) turns nothing.
    w.ui.events->InjectPointerDown(2, w.OnRim(200, 140));
    // Ten moves from 200 down to 110 degrees at radius 140, still within the wheel's box, so the
    // second finger is ignored for its id and not for missing the wheel.
    for (float a = 200; a > 100; a -= 10) {
        w.ui.events->InjectPointerMove(2, w.OnRim(a, 140));
        w.Frame();
    }
    EXPECT_FLOAT_EQ(w.wheel->WheelAngle(), held);
}

TEST(SteerWheelTest, ASlidingCarLeansTheReleasedWheelIntoTheSlideWithoutSteering) {
    const struct {
        float speed, velocityAngle, assist;
    } cases[] = {{10, 18, 0.2f}, {10, -45, -0.5f}, {0.5f, 30, 0.0f}, {10, 120, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocityAngle);
        Wheel w;
        auto* car = w.ui.world.CreateObject("Car")->AddComponent<StillVehicle>();
        car->CurrentSpeed = c.speed;
        car->VelocityAngle = c.velocityAngle;
        w.wheel->Vehicle = car;
        w.Frame(60);
        EXPECT_NEAR(w.wheel->Assist(), c.assist, 1e-4f);
        // The lean is that share of the 200-degree lock, so 0.2 turns the wheel to 40 degrees and
        // -0.5 to -100. The same angles set by hand would steer, which is why the control value is
        // checked separately.
        EXPECT_NEAR(w.wheel->WheelAngle(), c.assist * 200.0f, 1e-3f);
        EXPECT_NEAR(w.wheel->HorizontalControl(), 0.0f, 1e-4f) << "at rest the lean steers nothing";
    }
}

TEST(SteerWheelTest, IdleTheWheelShowsSteeringFromElsewhereAndIsTakenFromThere) {
    Wheel w;
    w.wheel->ShowExternalSteer(0.5f);  // a key steers half right
    w.Frame();
    EXPECT_NEAR(w.DrawnAngle(), -100.0f, 0.05f);
    EXPECT_FLOAT_EQ(w.wheel->HorizontalControl(), 0.0f) << "showing is not steering";
    w.ui.events->InjectPointerDown(1, w.OnRim(90));
    w.Frame();
    // The pointer has not moved since it took hold, so the steering comes from the angle already
    // shown: 100 of 200 degrees to the right is 0.5. Where on the rim the hand lands does not make
    // the wheel jump.
    EXPECT_NEAR(w.wheel->HorizontalControl(), 0.5f, 1e-4f) << "the hand takes the wheel where it is";
}

}  // namespace
