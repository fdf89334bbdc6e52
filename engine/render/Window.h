#pragma once
// Window: the game's SDL window with its OpenGL context and the platform event pump.
//
// Open() asks for an OpenGL 3.3 core context and falls back to OpenGL ES 3.0 (phones, some
// embedded drivers); shaders are written for both. Without a display Open() fails with a
// message instead of quietly running in SDL's invisible offscreen driver — that driver is used
// only when asked for explicitly (SDL_VIDEODRIVER=offscreen, as tests and CI do).
//
// PollEvents() drains SDL's queue once per frame. The window handles what is its own (close,
// F11 fullscreen, focus, minimise, resize) and passes every event on through `eventReceived`,
// so input devices and the UI read the same stream without competing for the queue.

#include <SDL.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct WindowOptions {
    std::string title = "Zentaro";
    int width = 1280;  // window size in screen units (the drawable may be larger on HiDPI)
    int height = 720;
    bool fullscreen = false;  // desktop-resolution fullscreen
    bool resizable = true;
    bool vsync = true;       // swap at the display rate
    // Multisampling of the window: kAutoMsaa is 4 samples on a GPU and none on a software
    // renderer (llvmpipe, softpipe), where 4x MSAA triples the frame time; 0 = off; other values
    // are asked for as given and silently dropped when the driver has none.
    static constexpr int kAutoMsaa = -1;
    int msaaSamples = kAutoMsaa;
    bool forceGles = false;  // skip the desktop profile (tests of the ES path)
    bool hidden = false;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window and makes its context current. False (with error()) when there is no
    // display or no usable GL context; nothing is left open then.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // Handles every pending platform event (see above).
    void PollEvents();
    // Sleeps `milliseconds` (used while minimised, when nothing is drawn).
    void Idle(int milliseconds);
    void SwapBuffers();

    glm::ivec2 drawableSize() const;  // pixels of the default framebuffer
    glm::ivec2 size() const;          // screen units
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    void SetTitle(const std::string& title);

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    bool focused() const { return focused_; }
    bool minimized() const { return minimized_; }
    bool isGles() const { return gles_; }
    // "4.5 (Core Profile) Mesa ..." — for logs.
    const std::string& glVersion() const { return glVersion_; }
    // The GL renderer rasterises on the CPU (Mesa's llvmpipe, softpipe, swrast).
    bool softwareRenderer() const { return software_; }
    // SDL's offscreen driver: nothing is shown, and frames must be flushed by hand (see SwapBuffers).
    bool offscreen() const { return offscreen_; }
    int msaaSamples() const { return samples_; }  // the default framebuffer's, 0 without MSAA

    Event<const SDL_Event&> eventReceived;  // every event, after the window's own handling
    Event<bool> focusChanged;               // true: gained keyboard focus
    Event<bool> minimizedChanged;           // true: minimised or sent to the background

    SDL_Window* sdlWindow() const { return window_; }

private:
    bool CreateContext(const WindowOptions& options, bool gles, int samples);
    bool CreateAnyContext(const WindowOptions& options, int samples);
    void DestroyContext();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void SetMinimized(bool on);
    void SetFocused(bool on);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool gles_ = false;
    bool software_ = false;
    bool offscreen_ = false;
    int samples_ = 0;
    std::string error_;
    std::string glVersion_;
};

}  // namespace engine
