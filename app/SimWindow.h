#pragma once
// `zentaro sim --window`: a headless run drawn and played as the game would — a small window
// (SDL's offscreen driver where there is no display), the 3D renderer, the UI and the sound
// system all take part in every frame. Headless runs skip presentation work (see
// World::presenting); a run with a window must give the same report, and the suite checks it.
#include <memory>
#include <string>

namespace engine {
class World;
}

class SimWindow {
public:
    // Opens the window and joins the world's frame; nullptr with `error` set when no window or
    // GL context can be had.
    static std::unique_ptr<SimWindow> Open(engine::World& world, std::string& error);
    virtual ~SimWindow() = default;
};
