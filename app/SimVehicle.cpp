// The vehicle part of `zentaro sim`: with --vehicle NAME, the prefab is put at the scene's spawn
// point and driven by the --input script (no input: it stands still); --trace writes the
// telemetry CSV at 10 Hz; the report gains a "vehicle" member with the final state. Without
// --vehicle this module does nothing.
#include <cstdio>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/SimOptions.h"
#include "shell/util/RoundHalfToEven.h"
#include "engine/core/GameObject.h"
#include "vehicle/DriveTrace.h"
#include "vehicle/ScriptedDrive.h"

namespace {

struct VehicleRun {
    engine::Ref<CarController> car;
    std::ofstream trace;
    DriveTrace due;
    glm::vec3 start{0.0f};
    double lastT = 0.0;
};

VehicleRun& Run() {
    static VehicleRun run;
    return run;
}

bool Setup(engine::World& world, const SimOptions& opt, std::string& error) {
    // Level runs (--state) spawn and drive their own car; --input/--trace then belong to them.
    if (opt.vehicle.empty() || !opt.state.empty()) return true;
    InputScript script;
    if (!opt.inputFile.empty()) {
        auto loaded = InputScript::Load(opt.inputFile, error);
        if (!loaded) return false;
        script = std::move(*loaded);
    }
    VehicleRun& run = Run();
    CarController* car = ScriptedDrive::Spawn(world, opt.vehicle, std::move(script), error);
    if (!car) return false;
    run.car = car;
    run.start = car->transform().position();
    if (!opt.traceFile.empty()) {
        run.trace.open(opt.traceFile);
        if (!run.trace) {
            error = "cannot write the trace to " + opt.traceFile;
            return false;
        }
        run.trace << DriveTrace::Header() << "\n";
        if (run.due.Due(0.0)) run.trace << DriveTrace::Row(0.0, *car) << "\n";
    }
    return true;
}

void AfterFrame(engine::World&, double t) {
    VehicleRun& run = Run();
    run.lastT = t;
    CarController* car = run.car.Get();
    if (!car || !run.trace.is_open()) return;
    while (run.due.Due(t)) run.trace << DriveTrace::Row(t, *car) << "\n";
}

void Report(engine::World&, nlohmann::ordered_json& report) {
    VehicleRun& run = Run();
    CarController* car = run.car.Get();
    if (!car) return;
    if (run.trace.is_open()) run.trace.flush();
    const glm::vec3 p = car->transform().position();
    const glm::vec3 d = p - run.start;
    nlohmann::ordered_json v;
    v["name"] = car->name();
    v["speedKmh"] = RoundHalfToEven(car->SpeedInHour());
    v["speed"] = car->CurrentSpeed;
    v["position"] = {p.x, p.y, p.z};
    v["distance"] = glm::length(glm::vec2(d.x, d.z));
    v["gear"] = car->CurrentGear();
    v["rpm"] = car->EngineRPM;
    v["engineOn"] = car->EngineIsOn;
    report["vehicle"] = v;
}

const bool registered = [] {
    RegisterSimExtension({"vehicle", Setup, AfterFrame, Report, nullptr});
    return true;
}();

}  // namespace
