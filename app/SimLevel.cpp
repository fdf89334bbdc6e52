// The level part of `zentaro sim` (--state NAME --level NAME, and --list): see SimLevelRun.h.
// It takes part only in runs that name a state; scene runs (--scene) are left to the others.
#include "app/SimLevelRun.h"

#include <nlohmann/json.hpp>
#include "app/SimOptions.h"

namespace {

const bool registered = [] {
    SimExtension ext;
    ext.name = "level";
    ext.prepare = [](engine::World& world, const SimOptions& opt, std::string& sceneOverride,
                     std::string& error) {
        return SimLevelRun::Get().Prepare(world, opt, sceneOverride, error);
    };
    ext.setup = [](engine::World& world, const SimOptions& opt, std::string& error) {
        return SimLevelRun::Get().Setup(world, opt, error);
    };
    ext.afterFrame = [](engine::World& world, double t) { SimLevelRun::Get().AfterFrame(world, t); };
    ext.report = [](engine::World& world, nlohmann::ordered_json& report) {
        SimLevelRun::Get().Report(world, report);
    };
    ext.finished = [](engine::World&) { return SimLevelRun::Get().Finished(); };
    ext.sceneArgument = [] { return SimLevelRun::Get().SceneArgument(); };
    ext.list = &SimLevelRun::List;
    RegisterSimExtension(std::move(ext));
    return true;
}();

}  // namespace
