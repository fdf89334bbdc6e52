// Renderer costs on this machine's GL (Mesa llvmpipe in CI): one frame of the demo city, and
// building every procedural mesh from scratch.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

void BM_RenderDemoCityFrame(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window window;
    engine::WindowOptions o;
    o.width = static_cast<int>(state.range(0));
    // Multiplied before dividing, so the integers stay exact: 640 gives 360 and 1280 gives 720.
    o.height = static_cast<int>(state.range(0)) * 9 / 16;
    o.hidden = true;
    o.vsync = false;
    if (!window.Open(o)) {
        state.SkipWithError(("no GL context: " + window.error()).c_str());
        return;
    }
    {
        // The inner scope destroys the renderer and then the world while the window, and with it
        // the GL context, still exists.
        engine::World world;
        world.SetSceneBuilder([](const std::string&, engine::World& w, engine::Scene& s) {
            engine::LoadContext ctx(engine::RenderDemoScene::kName);
            return engine::RenderDemoScene::Build(w, s, ctx);
        });
        engine::Renderer renderer(window, world);
        world.AddSystem(&renderer);
        world.LoadSceneNow(engine::RenderDemoScene::kName);
        world.Step(1.0f / 60.0f);  // first frame uploads the meshes
        glFinish();
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            glFinish();  // count the drawing, not just the queueing
        }
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
        // The world outlives the renderer, so its pointer is taken out before the renderer is
        // destroyed.
        world.RemoveSystem(&renderer);
    }
}
BENCHMARK(BM_RenderDemoCityFrame)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);

void BM_BuildEveryProceduralMesh(benchmark::State& state) {
    const auto names = engine::MeshLibrary::Names();
    std::size_t triangles = 0;
    for (auto _ : state) {
        // Without this, passes after the first would only time cache lookups.
        engine::MeshLibrary::ClearCache();
        // Reset in each pass so that the counter reports one full set of meshes, not a sum over
        // the iterations.
        triangles = 0;
        for (const auto& n : names) triangles += engine::MeshLibrary::Get(n)->triangleCount();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BuildEveryProceduralMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
