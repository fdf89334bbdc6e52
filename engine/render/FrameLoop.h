#pragma once
// FrameLoop: runs the world in a window — events, one world step with the real frame time
// (its render systems draw), then the buffer swap, which waits for the display when vsync is on.
//
// Window focus reaches components as OnApplicationFocus, minimising (or going to the
// background) as OnApplicationPause; while minimised the world does not step and the loop sleeps
// until the window comes back, and the time spent away does not count as one long frame.
// Closing the window ends Run().
//
// Tests and tools render a fixed number of frames with a fixed frame time and take a
// screenshot of the last one:
//   FrameLoop loop(window, world);
//   loop.SetFixedFrameTime(1.0f / 60.0f);
//   loop.RequestScreenshot("/tmp/shot.png");
//   loop.Run(3);

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"

namespace engine {

class FrameLoop {
public:
    FrameLoop(Window& window, World& world);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs until the window closes or RequestQuit() (maxFrames < 0), or for maxFrames frames.
    // Returns the number of frames stepped.
    int Run(int maxFrames = -1);
    // One frame: events, step, swap. False once quitting.
    bool RunFrame();
    void RequestQuit() { quit_ = true; }

    // A constant frame time (seconds) instead of the measured one; 0 goes back to real time.
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds > 0.0f ? seconds : 0.0f; }
    // Captures the next rendered frame (before the swap) into `path` (PNG; "" keeps it in
    // memory only). The result is in lastScreenshot() / screenshotSaved().
    void RequestScreenshot(std::string path);
    const Image& lastScreenshot() const { return lastShot_; }
    bool screenshotSaved() const { return shotSaved_; }

    // Reads the default framebuffer's back buffer as drawn so far (top row first).
    static Image CaptureScreen(const Window& window);

    // From now on keeps the wall time of every frame (milliseconds, from the event poll to the end
    // of the swap), with room for `expectedFrames` made up front so that recording allocates
    // nothing per frame. Frames spent minimised are not counted.
    void RecordFrameTimes(std::size_t expectedFrames = 4096);
    const std::vector<float>& frameTimes() const { return frameTimes_; }
    // One time per line, in milliseconds; false (logged) when the file cannot be written.
    bool WriteFrameTimes(const std::string& path) const;

    // Raised after the world step, before the swap (the frame is drawn).
    Event<> frameDrawn;
    std::uint64_t framesRun() const { return frames_; }

private:
    float NextDelta();
    void WaitForTargetFrameRate();
    Window& window_;
    World& world_;
    Subscription focusLink_;
    Subscription minimizeLink_;
    std::uint64_t lastCounter_ = 0;
    bool timerReset_ = true;
    float fixedFrameTime_ = 0.0f;
    bool quit_ = false;
    std::uint64_t frames_ = 0;
    bool shotPending_ = false;
    std::string shotPath_;
    Image lastShot_;
    bool shotSaved_ = false;
    bool recordTimes_ = false;
    std::vector<float> frameTimes_;
};

}  // namespace engine
