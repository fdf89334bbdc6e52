// A --route file: read as a level run reads it and applied to a DemoRoute in a scratch world,
// whose objects the points may name.
#include <nlohmann/json.hpp>

#include "app/SimLevelRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "vehicle/DemoRoute.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string file = fuzz::WriteScratch("route.json", fuzz::Text(data, size));
    std::string error;
    auto points = SimLevelRun::LoadRoute(file, error);
    if (!points) return 0;
    engine::World world;
    world.SetLifecycleSuppressed(true);
    engine::GameObject* layout = world.CreateObject("Layout", &world.activeScene());
    engine::GameObject* light = world.CreateObject("TrafficLight", &world.activeScene());
    light->transform().SetParent(&layout->transform(), false);
    auto* route = layout->AddComponent<DemoRoute>();
    engine::LoadContext ctx(file);
    ctx.RegisterId("Layout", layout);
    ctx.RegisterId("TrafficLight", light);
    if (engine::Fields<DemoRoute>::Apply(*route, {{"points", *points}}, ctx, true)) ctx.RunDeferred();
    (void)route->Problems();
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(route, Run);
