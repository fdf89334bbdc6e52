#pragma once
// A small hidden window with a GL context for render tests. Uses SDL's offscreen driver (EGL)
// unless the environment chose another; a test without a context is skipped, saying why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace rendertest {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;

// Opens the window; returns false (the caller skips) when no GL context can be created.
inline bool OpenTestWindow(engine::Window& window, bool gles = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.msaaSamples = 0;  // exact pixels
    o.vsync = false;
    o.forceGles = gles;
    return window.Open(o);
}

#define ZEN_REQUIRE_GL(window, gles)                                               \
    do {                                                                           \
        if (!::rendertest::OpenTestWindow(window, gles))                           \
            GTEST_SKIP() << "no GL context on this machine: " << (window).error(); \
    } while (0)

// A world with a renderer on a window, stepped at 60 frames per second.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ZEN_REQUIRE_GL(window, false);
        world = std::make_unique<engine::World>();
        renderer = std::make_unique<engine::Renderer>(window, *world);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        world->AddSystem(renderer.get());
        loop = std::make_unique<engine::FrameLoop>(window, *world);
        loop->SetFixedFrameTime(1.0f / 60.0f);
    }
    void TearDown() override {
        loop.reset();
        if (world && renderer) world->RemoveSystem(renderer.get());
        renderer.reset();
        world.reset();
        window.Close();
    }
    // Renders `frames` frames and returns the last one; also saved under the test's name.
    engine::Image RenderFrames(int frames) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string path =
            ::testing::TempDir() + "zentaro-render-" + info->test_suite_name() + "-" + info->name() + ".png";
        loop->RequestScreenshot(path);
        loop->Run(frames);
        EXPECT_TRUE(loop->screenshotSaved());
        return loop->lastScreenshot();
    }

    engine::Window window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::FrameLoop> loop;
};

// Mean and variance of the brightness of every pixel.
inline double BrightnessVariance(const engine::Image& img) {
    double sum = 0, sum2 = 0;
    const double n = static_cast<double>(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const auto p = img.At(x, y);
            const double v = (p.r + p.g + p.b) / 3.0;
            sum += v;
            sum2 += v * v;
        }
    const double mean = sum / n;
    return sum2 / n - mean * mean;
}

}  // namespace rendertest
