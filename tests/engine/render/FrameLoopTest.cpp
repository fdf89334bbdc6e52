/*
 * Runs the frame loop against a real window and checks what reaches the world. Tests put SDL
 * events in the queue by hand, let the loop run a set number of frames, and then read what a probe
 * component or an event listener recorded. World, window and loop come from the shared fixture.
 * The last test opens a window of its own with an unusable video driver.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

using rendertest::RenderFixture;

// Keeps the callbacks in the order they arrive, so a test can compare the whole sequence and not
// just the totals.
struct AppEvents : engine::Component {
    std::vector<std::string> seen;
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

// SDL copies the event into its queue, so the local may go out of scope. Nothing happens until the
// loop next reads the queue, and the window id ties the event to this window.
void PushWindowEvent(engine::Window& w, Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w.sdlWindow());
    e.window.event = kind;
    SDL_PushEvent(&e);
}

class FrameLoopTest : public RenderFixture {};

TEST_F(FrameLoopTest, RunStepsTheWorldOncePerFrameWithTheFrameTime) {
    auto* probe = world->CreateObject("Probe")->AddComponent<AppEvents>();
    EXPECT_EQ(loop->Run(5), 5);
    EXPECT_EQ(probe->updates, 5);
    EXPECT_EQ(world->frameCount(), 5u);
    // Each frame advances the clock by 1/60 s whatever the real time is, so the result is
    // repeatable.
    EXPECT_NEAR(world->time(), 5.0 / 60.0, 1e-6);
    // 0.0833 / 0.02 is 4.17: four whole steps run, and the remaining 0.0033 s is too short for a
    // fifth.
    EXPECT_EQ(world->fixedStepCount(), 4u);  // 0.0833 s of 0.02 s steps
}

// Focus and minimise reach components as the engine's focus and pause callbacks; while the
// window is minimised the world does not step.
TEST_F(FrameLoopTest, FocusAndMinimiseReachComponents) {
    auto* probe = world->CreateObject("Probe")->AddComponent<AppEvents>();
    loop->Run(1);
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(loop->RunFrame());
    EXPECT_TRUE(window.minimized());
    // Taken after the frame that handled the minimising, so the check doesn't depend on whether
    // that frame still updated.
    const int updates = probe->updates;
    EXPECT_TRUE(loop->RunFrame());
    EXPECT_EQ(probe->updates, updates);
    PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(loop->RunFrame());
    // The restoring frame already updates once, which means that the events are handled before the
    // world steps.
    EXPECT_EQ(probe->updates, updates + 1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // A repeated state is not reported twice.
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    loop->RunFrame();
    EXPECT_EQ(probe->seen.size(), 4u);
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheLoop) {
    PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    // Run returns the number of completed frames. The close request is seen before the first one
    // counts, so the result is 0 and not the limit of 100.
    EXPECT_EQ(loop->Run(100), 0);
    EXPECT_TRUE(window.quitRequested());
}

TEST_F(FrameLoopTest, EveryEventIsPassedOnAfterTheWindowSawIt) {
    int keys = 0;
    // Counts only the A key, because SDL may queue events of its own in the same frame.
    window.eventReceived.Add([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_a) ++keys;
    });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&e);
    // The same struct can be pushed twice since SDL copies it; one frame must deliver both.
    SDL_PushEvent(&e);
    loop->Run(1);
    EXPECT_EQ(keys, 2);
}

TEST_F(FrameLoopTest, ScreenshotIsTheDrawnFrameSavedAsPng) {
    // With only a camera in the world, the whole picture is the background colour and any pixel
    // will do.
    auto* cam = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {1.0f, 0.5f, 0.0f, 1};
    // The nested folder is part of the check: saving has to create missing directories.
    const std::string path = ::testing::TempDir() + "zentaro-shot-test/nested/frame.png";
    loop->RequestScreenshot(path);
    loop->Run(2);
    ASSERT_TRUE(loop->screenshotSaved());
    const engine::Image back = engine::Image::Load(path);
    ASSERT_EQ(back.width(), rendertest::kWidth);
    ASSERT_EQ(back.height(), rendertest::kHeight);
    const auto p = back.At(10, 10);
    EXPECT_EQ(p.r, 255);
    // 0.5 of 255 is 127.5, which may be rounded to 127 or 128, so one step of difference is
    // allowed.
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 0);
}

// Without a display the window does not open quietly on an invisible driver.
TEST(WindowTest, NoDisplayFailsWithAMessage) {
    // SDL picks its video driver once per process; ctest runs every test in a process of its own.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "SDL's video already started in this process (run this test alone)";
    // The override priority is needed because an SDL_VIDEODRIVER environment variable would win
    // over a hint of normal priority.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    engine::Window w;
    EXPECT_FALSE(w.Open());
    EXPECT_FALSE(w.isOpen());
    EXPECT_NE(w.error().find("no display"), std::string::npos) << w.error();
    // Hints last for the whole process, so the bad driver name would otherwise affect a window
    // opened later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
