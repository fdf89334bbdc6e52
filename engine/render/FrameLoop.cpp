/*
 * Drives the world from the window. Each RunFrame() polls events, steps the world by NextDelta(),
 * raises frameDrawn, takes a pending screenshot, swaps buffers and then waits out any frame-rate
 * cap. The counter value stored by NextDelta() serves twice: as the start of the next measured
 * delta and as the base of the cap's deadline. The window and world are held by reference and must
 * outlive the loop.
 */
#include "engine/render/FrameLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

FrameLoop::FrameLoop(Window& window, World& world) : window_(window), world_(world) {
    focusLink_ =
        window_.focusChanged.Subscribe([this](bool focused) { world_.SetApplicationFocused(focused); });
    minimizeLink_ = window_.minimizedChanged.Subscribe([this](bool minimized) {
        world_.SetApplicationPaused(minimized);
        timerReset_ = true;  // the time away is not one long frame
    });
}

FrameLoop::~FrameLoop() {
    // The subscribed lambdas capture this, so both links are cut before the members they use go
    // away.
    focusLink_.Reset();
    minimizeLink_.Reset();
}

float FrameLoop::NextDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = 0.0f;
    if (!timerReset_)
        dt = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    // Updated even with a fixed frame time, so going back to real time measures only the latest
    // frame.
    lastCounter_ = now;
    if (timerReset_) {
        // First frame (or back from minimised): one nominal display frame.
        dt = 1.0f / 60.0f;
        timerReset_ = false;
    }
    return fixedFrameTime_ > 0.0f ? fixedFrameTime_ : dt;
}

void FrameLoop::RequestScreenshot(std::string path) {
    shotPending_ = true;
    shotPath_ = std::move(path);
    shotSaved_ = false;
}

Image FrameLoop::CaptureScreen(const Window& window) {
    const glm::ivec2 size = window.drawableSize();
    if (size.x <= 0 || size.y <= 0 || !window.isOpen()) return {};
    Image img(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    // OpenGL returns the bottom row first; Image keeps the top row first.
    img.FlipVertically();
    // The window has no transparency; some drivers leave junk in the alpha channel.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.data()[(static_cast<std::size_t>(y) * img.width() + x) * 4 + 3] = 255;
    return img;
}

void FrameLoop::RecordFrameTimes(std::size_t expectedFrames) {
    recordTimes_ = true;
    frameTimes_.reserve(frameTimes_.size() + expectedFrames);
}

bool FrameLoop::WriteFrameTimes(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        Log::Error("The frame times could not be written to {} (check the folder exists and is writable)", path);
        return false;
    }
    for (float ms : frameTimes_) std::fprintf(f, "%.3f\n", static_cast<double>(ms));
    // Output is buffered, so a full disk may show up only when fclose flushes it.
    const bool ok = std::fclose(f) == 0;
    if (!ok) Log::Error("The frame times could not be written completely to {}", path);
    return ok;
}

bool FrameLoop::RunFrame() {
    const std::uint64_t frameStart = recordTimes_ ? SDL_GetPerformanceCounter() : 0;
    window_.PollEvents();
    if (window_.quitRequested()) quit_ = true;
    if (quit_) return false;
    // Returns before the step and the frame count, so Run(3) still waits for three drawn frames,
    // and a pending screenshot stays pending until the window is back.
    if (window_.minimized()) {
        window_.Idle(50);
        return true;
    }
    world_.Step(NextDelta());
    ++frames_;
    frameDrawn.Raise();
    if (shotPending_) {
        shotPending_ = false;
        // Must come before the swap, after which the back buffer's contents are undefined.
        lastShot_ = CaptureScreen(window_);
        shotSaved_ =
            shotPath_.empty() ? !lastShot_.empty() : (!lastShot_.empty() && lastShot_.SavePng(shotPath_));
        if (shotSaved_ && !shotPath_.empty()) Log::Info("Screenshot saved to {}", shotPath_);
    }
    window_.SwapBuffers();
    // Taken before the wait below, so recorded times show the work and the swap, not the cap's
    // idling.
    if (recordTimes_)
        frameTimes_.push_back(static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - frameStart) *
                                                 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency())));
    WaitForTargetFrameRate();
    return !quit_;
}

void FrameLoop::WaitForTargetFrameRate() {
    // World::targetFrameRate > 0 caps the frame rate (vsync may already hold it lower); fixed-step
    // runs (screenshots, tests) never wait. The wait ends a little early and spins the rest, since
    // SDL_Delay can oversleep by a millisecond or two.
    const int target = world_.targetFrameRate;
    if (target <= 0 || fixedFrameTime_ > 0.0f) return;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const std::uint64_t frameTicks = freq / static_cast<std::uint64_t>(target);
    // Counted from the start of the step, so time already spent shortens the wait. At 60 fps a
    // frame is about 16.67 ms; with 5 ms used, 11 whole ms are left, so it sleeps 9 and spins
    // through the rest.
    const std::uint64_t deadline = lastCounter_ + frameTicks;
    for (std::uint64_t now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter()) {
        const std::uint64_t leftMs = (deadline - now) * 1000 / freq;
        if (leftMs > 2) SDL_Delay(static_cast<Uint32>(leftMs - 2));
    }
}

int FrameLoop::Run(int maxFrames) {
    // A RequestQuit() made before Run() is dropped here; one made during a frame lets that frame
    // finish and be counted.
    quit_ = false;
    const std::uint64_t start = frames_;
    while (maxFrames < 0 || frames_ - start < static_cast<std::uint64_t>(maxFrames)) {
        if (!RunFrame()) break;
    }
    return static_cast<int>(frames_ - start);
}

}  // namespace engine
