#include "engine/render/Window.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {
namespace {

// SDL picks its offscreen or dummy driver when nothing else works; that is "no display" for
// a player, but a real GL context for tests that ask for it by name.
bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool DriverRequested(const char* driver) {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!wanted) wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && driver && SDL_strcasecmp(wanted, driver) == 0;
}

}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options) {
    Close();
    error_.clear();
    quit_ = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display: the video system could not start (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsHeadlessDriver(driver) && !DriverRequested(driver)) {
        error_ = std::string("no display: only SDL's '") + driver + "' video driver is available";
        Close();
        return false;
    }
    // One extra hold on the GL library for the life of the process: SDL unloads it with the
    // last GL window, and a driver unloaded before exit leaves its allocations looking leaked.
    static const bool glLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLibraryHeld;

    // Automatic multisampling starts without it: on a software renderer it stays off; on a GPU
    // the window is made again with 4 samples (the renderer is known only once a context exists).
    const bool autoMsaa = options.msaaSamples < 0;
    bool ok = CreateAnyContext(options, autoMsaa ? 0 : options.msaaSamples);
    if (ok && autoMsaa && !software_) {
        DestroyContext();
        ok = CreateAnyContext(options, 4);
    }
    if (!ok) {
        const std::string why = error_;
        Close();
        error_ = "no usable OpenGL 3.3 or OpenGL ES 3.0 context (" + why + ")";
        return false;
    }

    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    fullscreen_ = options.fullscreen;
    focused_ = true;
    minimized_ = false;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glVersion_ = std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
    offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
    GpuContext::Begin(gles_);
    Log::Info("Window {}x{} with {} ({} video driver, {})", options.width, options.height, glVersion_,
              driver ? driver : "?", samples_ > 0 ? std::to_string(samples_) + "x MSAA" : "no MSAA");
    return true;
}

bool Window::CreateAnyContext(const WindowOptions& options, int samples) {
    // Desktop GL 3.3 core first; OpenGL ES 3.0 where that is what the platform has.
    bool ok = false;
    if (!options.forceGles) ok = CreateContext(options, false, samples);
    if (!ok) ok = CreateContext(options, true, samples);
    if (!ok) return false;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    software_ = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("swrast") != std::string::npos || name.find("Software Rasterizer") != std::string::npos;
    return true;
}

void Window::DestroyContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool Window::CreateContext(const WindowOptions& options, bool gles, int requestedSamples) {
    // MSAA is a nicety: try with it, then without.
    for (int samples : {requestedSamples, 0}) {
        if (samples < 0) continue;
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        const int w = options.width > 0 ? options.width : 1280;
        const int h = options.height > 0 ? options.height : 720;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, flags);
        if (!window_) {
            error_ = SDL_GetError();
            if (samples == 0) break;
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0) {
            const int version = epoxy_gl_version();
            const bool desktop = epoxy_is_desktop_gl();
            if (desktop != gles && version >= (gles ? 30 : 33)) {
                gles_ = gles;
                samples_ = samples;
                return true;
            }
            error_ = "the driver offered GL version " + std::to_string(version / 10) + "." +
                     std::to_string(version % 10);
        } else {
            error_ = SDL_GetError();
        }
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    return false;
}

void Window::Close() {
    if (context_) {
        GpuContext::End();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // SDL's video system stays up until the process ends: shutting it down unloads the GL
    // driver, whose last allocations then look like leaks to the leak checker, and the next
    // window (tests open many) would start it again anyway.
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetMinimized(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetMinimized(false);
                break;
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            default:
                break;
        }
        eventReceived.Raise(e);
    }
}

void Window::Idle(int milliseconds) {
    // Not SDL_WaitEventTimeout(nullptr, ...): with SDL 2.26 events pushed after such a wait
    // never reached SDL_PollEvent in our tests, which would leave a minimised game asleep for
    // good. A short sleep is enough while nothing is drawn.
    SDL_Delay(static_cast<Uint32>(milliseconds > 0 ? milliseconds : 0));
}

void Window::HandleWindowEvent(const SDL_WindowEvent& e) {
    if (!window_ || e.windowID != SDL_GetWindowID(window_)) return;
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetMinimized(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimized(false);
            break;
        default:
            break;
    }
}

void Window::SetMinimized(bool on) {
    if (minimized_ == on) return;
    minimized_ = on;
    minimizedChanged.Raise(on);
}

void Window::SetFocused(bool on) {
    if (focused_ == on) return;
    focused_ = on;
    focusChanged.Raise(on);
}

void Window::SwapBuffers() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's swap hands nothing to a display, so the driver keeps queueing the
    // frames' commands (gigabytes over a few hundred frames) until something reads them back.
    // Finishing each frame keeps memory flat and makes measured frame times honest.
    if (offscreen_) glFinish();
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s{0, 0};
    if (window_) SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::size() const {
    glm::ivec2 s{0, 0};
    if (window_) SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

void Window::SetFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Could not {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void Window::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace engine
