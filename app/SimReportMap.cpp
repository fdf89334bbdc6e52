// `zentaro sim --report-map FILE.svg|FILE.png`: the examiner's map of a level run, drawn from the
// game scene's DriveRecorder (one is added when the scene has none). With --all each level gets
// its own file: FILE-<state>-<level>.svg.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/SimOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "report/DriveRecorder.h"
#include "report/ReportMap.h"

namespace {

namespace fs = std::filesystem;

struct ReportMapRun {
    std::string file;  // empty: no map for this run
    engine::Ref<report::DriveRecorder> recorder;
};

ReportMapRun& Run() {
    static ReportMapRun run;
    return run;
}

// A level's own map file under --all: the state and level names join the file's stem.
std::string FileFor(const SimOptions& opt) {
    if (!opt.all) return opt.reportMapFile;
    std::string tag = opt.state + "-" + opt.level;
    for (char& c : tag)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    const fs::path p(opt.reportMapFile);
    return (p.parent_path() / (p.stem().string() + "-" + tag + p.extension().string())).string();
}

const bool registered = [] {
    SimExtension ext;
    ext.name = "report-map";
    ext.setup = [](engine::World& world, const SimOptions& opt, std::string& error) {
        Run() = {};
        if (opt.reportMapFile.empty()) return true;
        if (opt.state.empty()) {
            error = "--report-map draws a level's drive: give --state and --level (or --all)";
            return false;
        }
        report::DriveRecorder* recorder = world.FindObjectOfType<report::DriveRecorder>(true);
        if (!recorder) recorder = world.CreateObject("SimDriveRecorder")->AddComponent<report::DriveRecorder>();
        Run().file = FileFor(opt);
        Run().recorder = recorder;
        return true;
    };
    ext.report = [](engine::World&, nlohmann::ordered_json& out) {
        ReportMapRun& run = Run();
        if (run.file.empty()) return;
        const report::DriveRecorder* recorder = run.recorder.Get();
        std::string error;
        if (!recorder) {
            engine::Log::Error("sim: the drive recorder went away with the scene; no report map is written");
        } else if (!report::WriteReportMap(recorder->report(), run.file, error)) {
            engine::Log::Error("sim: {}", error);
        } else {
            out["reportMap"] = run.file;
        }
        run = {};
    };
    RegisterSimExtension(std::move(ext));
    return true;
}();

}  // namespace
