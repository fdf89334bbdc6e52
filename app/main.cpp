// zentaro: the game and its tools.
//   zentaro [play]            the game in a window
//   zentaro sim ...           a scene or a level run headless with a JSON report
//   zentaro quiz --set N ...  answers a written-test set headless with a JSON score report
//   zentaro validate [DIR]    checks all content
// The terminal shows warnings and errors (--verbose: every line); the whole log goes to a file in
// the XDG state folder, named on stderr at start, so stdout keeps only what a command prints.
#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/ContentLocation.h"
#include "app/Play.h"
#include "app/SimAds.h"
#include "app/SimAll.h"
#include "app/QuizCommand.h"
#include "app/SimOptions.h"
#include "app/SimWindow.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/OnlineServices.h"
#include "shell/lifecycle/ApplicationQuitting.h"

namespace fs = std::filesystem;

namespace {

// Opens the log file and says where it is, in one line on stderr; a file that cannot be made
// leaves one warning and the run goes on.
void OpenLogFile() {
    const std::string path = engine::Log::DefaultFilePath();
    // This text is used when the path is empty, since && then skips OpenFile. Otherwise OpenFile
    // is handed the string for its own reason.
    std::string error = "there is no home folder (set HOME or XDG_STATE_HOME)";
    if (!path.empty() && engine::Log::OpenFile(path, error)) {
        std::cerr << "zentaro: the log is written to " << path << "\n";
        return;
    }
    engine::Log::Warning("No log file: {}; the terminal shows warnings and errors only", error);
}

// An empty dataDir selects the platform's default folder. The result is only a success flag; the
// caller decides whether to go on without the store.
bool OpenStore(const std::string& dataDir) {
    const fs::path dir = dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir() : fs::path(dataDir);
    return engine::PlayerPrefs::Open(dir);
}

// Runs one sim command and returns the process exit code: 2 for options or content that cannot be
// run, 1 when the window cannot be opened, otherwise what RunSimAll or PrintSimReport gives. The
// options are taken by value because all, seconds and scene are adjusted on the way. The option
// checks down to the time limit stand before OpenStore, so a command line they refuse never opens
// the player's store.
int RunSim(SimOptions opt) {
    const bool levelRun = !opt.state.empty() || !opt.level.empty();
    // Any count other than 1 implies --all, so the conflict check below covers it too. For
    // example, --repeat 3 --scene X is refused there, while --repeat 0 alone passes it and is
    // stopped by the range check after it.
    if (opt.repeat != 1) opt.all = true;
    if (opt.all && (opt.list || levelRun || !opt.scene.empty() || !opt.inputFile.empty() || !opt.routeFile.empty())) {
        std::cerr << "zentaro sim: --all / --repeat plays every level's demo drive; it takes no --list, --scene, "
                     "--state, --level, --input or --route\n";
        return 2;
    }
    if (opt.repeat < 1 || opt.repeat > 10000) {
        std::cerr << "zentaro sim: --repeat takes a count from 1 to 10000\n";
        return 2;
    }
    if (opt.list && (levelRun || !opt.scene.empty())) {
        std::cerr << "zentaro sim: --list prints the states and levels; it takes no --scene, --state or --level\n";
        return 2;
    }
    // Listing needs the content only: no store is opened and no services are installed. The first
    // extension with a list hook answers, whether it succeeds or fails, and the ones after it are
    // not asked.
    if (opt.list) {
        engine::World world;
        engine::Content::Install(world, opt.contentDir);
        for (const SimExtension& ext : SimExtensions()) {
            if (!ext.list) continue;
            nlohmann::ordered_json out;
            std::string error;
            if (!ext.list(opt, out, error)) {
                std::cerr << "zentaro sim: " << error << "\n";
                return 2;
            }
            std::cout << out.dump(2) << "\n";
            return 0;
        }
        std::cerr << "zentaro sim: --list needs the level module, which is not part of this build\n";
        return 2;
    }
    // levelRun is true when either name is given, so this catches one without the other.
    if (levelRun && (opt.state.empty() || opt.level.empty())) {
        std::cerr << "zentaro sim: a level run needs both --state NAME and --level NAME\n";
        return 2;
    }
    if (!levelRun && opt.scene.empty() && !opt.all) {
        std::cerr << "zentaro sim: give --scene NAME, or --state NAME --level NAME, or --list\n";
        return 2;
    }
    // --record-pedals fills recordKeysFile as well, so it falls under the same rule.
    if (!opt.recordKeysFile.empty() && !opt.autopilot && opt.routeFile.empty()) {
        std::cerr << "zentaro sim: --record-keys drives the demo route with keys: give --autopilot or --route\n";
        return 2;
    }
    if (opt.autopilot && !opt.inputFile.empty()) {
        std::cerr << "zentaro sim: --input and --autopilot exclude each other\n";
        return 2;
    }
    // Checked only when the option was given, because the default of 0 means no separate limit.
    // Writing the test as a negated range also turns down NaN, for which both comparisons are
    // false.
    if (opt.maxSecondsGiven && !(opt.maxSeconds > 0 && opt.maxSeconds <= 24 * 3600)) {
        std::cerr << "zentaro sim: --max-seconds must be a number of seconds above 0 and at most 86400\n";
        return 2;
    }
    if (opt.continues < 0) {
        std::cerr << "zentaro sim: --continues takes a count, 0 or more\n";
        return 2;
    }
    // From here on seconds alone holds the length of the run. --max-seconds wins over --seconds:
    // 90 with 30 gives 90. A level run or --all with neither gets 600, and a plain scene run keeps
    // --seconds or its default of 5.
    if (opt.maxSeconds > 0) opt.seconds = opt.maxSeconds;
    else if ((levelRun || opt.all) && !opt.secondsGiven) opt.seconds = SimOptions::kLevelRunSeconds;
    if (!(opt.seconds > 0) || opt.seconds > 24 * 3600) {
        std::cerr << "zentaro sim: --seconds / --max-seconds must be between 0 and 86400\n";
        return 2;
    }
    // A store that cannot be opened is not fatal: the run goes on and only this line tells of it.
    if (!OpenStore(opt.dataDir)) std::cerr << "zentaro sim: continuing with a temporary preference store\n";

    engine::World world;
    engine::Content::Install(world, opt.contentDir);
    services::OnlineServices::InstallForGame(world, opt.servicesFile);
    // Declared after the world so that it is destroyed first on every return below; its destructor
    // still takes its systems out of the world.
    std::unique_ptr<SimWindow> window;
    if (opt.window) {
        std::string error;
        window = SimWindow::Open(world, error);
        if (!window) {
            std::cerr << "zentaro sim: " << error << "\n";
            return 1;
        }
    }
    world.SetPresenting(opt.window);  // headless, nothing is drawn or played
    if (!InstallAdSettings(world, opt.servicesFile, opt.ads)) return 2;
    // RunSimAll takes over the whole run here. The hooks, the scene load and the report below
    // serve a single scene or level.
    if (opt.all) return RunSimAll(world, opt);
    // Runs before the scene load because a hook may choose the scene. Each non-empty override
    // replaces opt.scene at once, so later extensions already see it and the last one given wins.
    // The strings are fresh for each extension, so nothing carries over from the one before.
    for (const SimExtension& ext : SimExtensions()) {
        std::string error, sceneOverride;
        if (ext.prepare && !ext.prepare(world, opt, sceneOverride, error)) {
            std::cerr << "zentaro sim: " << error << "\n";
            return 2;
        }
        if (!sceneOverride.empty()) opt.scene = sceneOverride;
    }
    // A level run starts without a scene name unless --scene was given too, so it is still empty
    // here if no prepare hook supplied one.
    if (opt.scene.empty()) {
        std::cerr << "zentaro sim: level runs need the level module, which is not part of this build\n";
        return 2;
    }
    if (!world.LoadSceneNow(opt.scene)) {
        std::cerr << "zentaro sim: scene '" << opt.scene << "' could not be loaded (see the messages above)\n";
        return 2;
    }
    // Setup hooks need the loaded scene, since they look up or add objects in it, and they get the
    // options with the final scene and run length. The first failure ends the run before any frame
    // is stepped.
    for (const SimExtension& ext : SimExtensions()) {
        std::string error;
        if (ext.setup && !ext.setup(world, opt, error)) {
            std::cerr << "zentaro sim: " << error << "\n";
            return 2;
        }
    }

    const long long frame = StepSimFrames(world, opt.seconds);

    nlohmann::ordered_json report;
    report["scene"] = opt.scene;
    // Worked out from the frames actually stepped at 60 per second, not from the requested length:
    // 450 frames are reported as 7.5 s.
    report["simulatedSeconds"] = static_cast<double>(frame) / 60.0;
    report["frames"] = frame;
    report["fixedSteps"] = world.fixedStepCount();
    report["objects"] = world.ObjectCount();
    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
    // Covers the active scene's root objects only; their children appear just in the total object
    // count above.
    for (engine::GameObject* g : world.RootObjects(world.activeScene())) {
        const glm::vec3 p = g->transform().position();
        roots.push_back({{"name", g->name()}, {"active", g->activeSelf()}, {"position", {p.x, p.y, p.z}}});
    }
    report["rootObjects"] = roots;
    // Extensions add their members after the common ones, and ordered_json keeps that order in the
    // output. They run while the world and its objects still exist, which they read from.
    for (const SimExtension& ext : SimExtensions())
        if (ext.report) ext.report(world, report);

    // The report is already complete here, so anything stored or changed while quitting does not
    // show in it.
    ApplicationQuitting::NotifyQuitting();  // what is kept in memory is stored before the world goes
    return PrintSimReport(report, opt.reportFile);
}

// Problems go to stderr with exit code 1, which a script can tell from the 2 that usage errors
// give. A clean result is one line on stdout and code 0.
int RunValidate(const std::string& dir) {
    const auto problems = engine::Content::Validate(dir);
    if (problems.empty()) {
        std::cout << "content OK: " << dir << "\n";
        return 0;
    }
    std::cerr << problems.size() << " problem(s) in " << dir << ":\n";
    for (auto& p : problems) std::cerr << "  - " << p << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Zentaro: a driving-licence test game"};
    // Zero sub-commands are allowed: the program then reaches RunPlay at the end of main.
    app.require_subcommand(0, 1);
    app.fallthrough();  // --data-dir and --content may come after the sub-command too
    app.set_version_flag("--version", std::string("zentaro ") + ZEN_VERSION);
    // The found location is kept apart from contentDir, which --content may overwrite. The footer
    // and the error for missing content still need to say what the search itself found.
    const ContentLocation content = FindContentDir();
    std::string dataDir, contentDir = content.dir;
    bool verbose = false;
    app.add_option("--data-dir", dataDir, "where stored data lives (default $XDG_DATA_HOME/zentaro)");
    app.add_option("--content", contentDir, "content folder")->check(CLI::ExistingDirectory);
    app.add_flag("-v,--verbose", verbose, "show every log line in the terminal, not only warnings and errors");
    // Given as a function, so the text is built when help is printed. It captures content by
    // reference, which therefore has to stay alive as long as app is used.
    app.footer([&content] {
        const std::string log = engine::Log::DefaultFilePath();
        return "Content: " + (content.dir.empty() ? "not found (give --content DIR)" : content.dir) +
               "\nData:    " + engine::PlayerPrefs::DefaultDataDir().string() +
               "\nLog:     " + (log.empty() ? "none (no home folder)" : log);
    });
    std::string servicesFile;
    app.add_option("--services", servicesFile,
                   "online-service settings (default $XDG_CONFIG_HOME/zentaro/services.json; none: offline)");

    // Options are bound to the fields of these structs by reference and written during the parse,
    // so the structs must outlive it. A field whose option is not given keeps its initial value,
    // which acts as the default.
    PlayOptions play;
    auto* playCmd = app.add_subcommand("play", "play the game in a window (the default)");
    playCmd->add_flag("--fullscreen", play.fullscreen, "start in fullscreen");
    playCmd->add_option("--scene", play.scene, "start scene");
    playCmd->add_option("--state", play.state, "open this state's level (with --level)");
    playCmd->add_option("--level", play.level, "open this level (with --state)");
    playCmd->add_option("--screenshot", play.screenshot, "render --frames frames, save this PNG and quit");
    playCmd->add_option("--input", play.inputFile, "drive the level's car from an input script (JSON, as sim --input)")
        ->check(CLI::ExistingFile);
    playCmd->add_option("--frames", play.frames, "frames to render before the screenshot (default 30); without --screenshot, quit after them")
        ->check(CLI::Range(1, 100000));
    playCmd->add_option("--frame-times", play.frameTimes, "write every frame's time (ms, one per line) to this file at the end");
    playCmd->add_option("--msaa", play.msaa, "window multisampling: 0 off, 2/4/8 samples (default: 4, off on software GL)")
        ->check(CLI::Range(0, 16));
    playCmd->add_option("--render-scale", play.renderScale, "the 3D view's resolution, 0.25 to 1 of the window's (default: 1, 0.5 on software GL)")
        ->check(CLI::Range(0.25f, 1.0f));

    SimOptions sim;
    auto* simCmd = app.add_subcommand("sim", "run a scene headless at 1/60 s per frame and print a JSON report");
    simCmd->add_option("--scene", sim.scene, "scene name");
    simCmd->add_option("--seconds", sim.seconds, "simulated seconds (default 5)");
    simCmd->add_option("--state", sim.state, "state of the level to run (with --level)");
    simCmd->add_option("--level", sim.level, "level to run, by name (with --state)");
    simCmd->add_flag("--autopilot", sim.autopilot, "drive the level's demo route");
    simCmd->add_option("--route", sim.routeFile, "drive this route (JSON, as a DemoRoute's points) instead")
        ->check(CLI::ExistingFile);
    simCmd->add_option("--continues", sim.continues, "continue from the checkpoint after the first N failures");
    simCmd->add_option("--max-seconds", sim.maxSeconds, "a level run ends as a timeout after this (default 600)");
    // The range is that of an unsigned 32-bit number, the width a recorded seed is compared at.
    // The default of -1 lies outside it, so it can only mean that no seed was given.
    simCmd->add_option("--seed", sim.seed, "seed of the traffic lights' first lamps (default: a fixed one)")
        ->check(CLI::Range(0LL, 4294967295LL));
    simCmd->add_flag("--list", sim.list, "print the states and their levels as JSON");
    simCmd->add_flag("--all", sim.all, "play every level of every state in one process (demo drives)");
    simCmd->add_option("--repeat", sim.repeat, "with --all: play all levels this many times over");
    simCmd->add_option("--vehicle", sim.vehicle, "vehicle prefab to drive");
    simCmd->add_option("--input", sim.inputFile, "input script (JSON)")->check(CLI::ExistingFile);
    simCmd->add_option("--trace", sim.traceFile, "telemetry CSV to write");
    simCmd->add_option("--record-keys", sim.recordKeysFile,
                       "with --autopilot or --route: drive with keys only and write them as an input script");
    // Only gives the option something to bind to; the callback does the work. With --record-pedals
    // k.json it sets recordKeysFile to k.json and recordWithLever to true, so the two recording
    // options share one file field.
    std::string recordPedals;
    simCmd->add_option("--record-pedals", recordPedals,
                       "as --record-keys, with the on-screen controls: the gear lever instead of the gear keys")
        ->each([&sim](const std::string& file) {
            sim.recordKeysFile = file;
            sim.recordWithLever = true;
        });
    simCmd->add_option("--report", sim.reportFile, "also write the report to this file");
    simCmd->add_flag("--window", sim.window, "draw and play every frame in a small window, as the game does (the report must not change)");
    simCmd->add_option("--ads", sim.ads, "ad network: none, house, or an ad server's http(s) address");
    simCmd->add_option("--ad-seconds", sim.adSeconds, "seconds the player watches each full-screen ad (default 0)")
        ->check(CLI::Range(0.0, 60.0));

    QuizOptions quiz;
    auto* quizCmd = AddQuizCommand(app, quiz);

    std::string validateDir;
    auto* validateCmd = app.add_subcommand("validate", "check all content; non-zero exit with a list of problems");
    validateCmd->add_option("dir", validateDir, "content folder (default: the game's)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are thrown as types derived from ParseError, so they must be
        // caught before it. Otherwise asking for help would end as a usage error with code 2.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its return value is dropped so that a parse error
        // gives 2, like the other usage errors here.
        app.exit(e);
        std::cerr << "\n" << app.help();
        return 2;
    }

    // Comes after the parse, so help, version and parse errors end without creating a log file.
    engine::Log::SetVerbose(verbose);
    OpenLogFile();
    // Validating a named folder does not need the game's own content, so a failed search for that
    // must not stop it.
    const bool ownContentDir = *validateCmd && !validateDir.empty();
    if (contentDir.empty() && !ownContentDir) {
        std::cerr << "zentaro: cannot find the game's content (looked in " << content.lookedIn
                  << "); give --content DIR or set ZEN_CONTENT_DIR\n";
        return 2;
    }

    // Values CLI11 accepts but that cannot be meant: a usage error with the reason.
    if (app.get_option("--data-dir")->count() > 0) {
        // count() tells an empty value that was given from an option left out, which is also an
        // empty string. The error_code overloads keep a path that cannot be examined from
        // throwing. A folder that does not exist yet passes this check.
        std::error_code ec;
        if (dataDir.empty()) {
            std::cerr << "zentaro: --data-dir needs a folder (it was given an empty value)\n";
            return 2;
        }
        if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
            std::cerr << "zentaro: --data-dir '" << dataDir << "' is a file, not a folder\n";
            return 2;
        }
    }

    if (*simCmd) {
        // The value alone cannot show whether it was typed: --seconds 5 equals the default. RunSim
        // needs the difference, since a level run with an explicit 5 lasts 5 s and one without it
        // 600 s.
        sim.secondsGiven = simCmd->get_option("--seconds")->count() > 0;
        sim.maxSecondsGiven = simCmd->get_option("--max-seconds")->count() > 0;
        sim.dataDir = dataDir;
        sim.contentDir = contentDir;
        sim.servicesFile = servicesFile;
        return RunSim(sim);
    }
    if (*quizCmd) {
        quiz.dataDir = dataDir;
        quiz.contentDir = contentDir;
        return RunQuiz(quiz);
    }
    // Without a folder of its own, validate checks the one from --content or the one the search
    // found.
    if (*validateCmd) return RunValidate(validateDir.empty() ? contentDir : validateDir);
    // Reached with the play sub-command or with none. In the second case no play option was
    // parsed, so the count is 0 and play still holds its defaults.
    play.framesGiven = playCmd->get_option("--frames")->count() > 0;
    play.dataDir = dataDir;
    play.contentDir = contentDir;
    play.servicesFile = servicesFile;
    return RunPlay(play);
}
