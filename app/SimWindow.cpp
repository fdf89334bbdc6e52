/*
 * Adds drawing and sound to a sim run by joining a renderer, a UI presenter and an audio system to
 * the world's frame. The renderer is added to the world before the presenter, because the
 * presenter draws over the 3D image and then swaps the buffers. The window object owns all three
 * and keeps a reference to the world, so it must be destroyed while the world is still alive.
 */
#include "app/SimWindow.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/gl/DrawUi.h"

namespace {

// After the renderer in the frame: the UI over the 3D pass, then the swap.
class UiPresenter final : public engine::EngineSystem {
public:
    UiPresenter(engine::Window& window, engine::World& world) : window_(window), world_(world) {}
    void Render(float) override {
        const glm::ivec2 size = window_.drawableSize();
        engine::ui::DrawUi(world_, size.x, size.y);
        window_.SwapBuffers();
    }

private:
    engine::Window& window_;
    engine::World& world_;
};

class OpenSimWindow final : public SimWindow {
public:
    explicit OpenSimWindow(engine::World& world) : world_(world) {}
    ~OpenSimWindow() override {
        // The world was handed plain pointers, so both systems leave it before they are destroyed.
        // The null checks let this also clean up after an Open that stopped half-way.
        if (presenter_) world_.RemoveSystem(presenter_.get());
        if (renderer_) world_.RemoveSystem(renderer_.get());
        audio_.reset();
        // Releasing the UI's GL objects needs the GL context, so this and the renderer's end come
        // before the window closes.
        if (window_.isOpen()) engine::ui::ReleaseUiGl();
        renderer_.reset();
        window_.Close();
    }

    bool Open(std::string& error) {
        engine::WindowOptions o;
        o.title = "Zentaro sim";
        o.width = 160;  // small: the point is that everything runs, not the picture
        o.height = 90;
        o.vsync = false;
        o.hidden = true;
        o.msaaSamples = 0;
        if (!window_.Open(o)) {
            error = "the sim window could not be opened: " + window_.error();
            return false;
        }
        engine::physics::PhysicsWorld::For(world_);  // the renderer records poses after the physics step
        renderer_ = std::make_unique<engine::Renderer>(window_, world_);
        if (!renderer_->ok()) {
            error = "the renderer could not start: " + renderer_->error();
            return false;
        }
        world_.AddSystem(renderer_.get());
        presenter_ = std::make_unique<UiPresenter>(window_, world_);
        world_.AddSystem(presenter_.get());
        audio_ = std::make_unique<engine::audio::AudioSystem>(world_);
        return true;
    }

private:
    engine::World& world_;
    engine::Window window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<UiPresenter> presenter_;
    std::unique_ptr<engine::audio::AudioSystem> audio_;
};

}  // namespace

std::unique_ptr<SimWindow> SimWindow::Open(engine::World& world, std::string& error) {
    auto w = std::make_unique<OpenSimWindow>(world);
    // Returning here destroys w, whose destructor takes down whatever Open had already started.
    if (!w->Open(error)) return nullptr;
    return w;
}
