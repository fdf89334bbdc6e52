// Replays from the command line: a drive recorded while drawn and played in a window
// (`sim --window --record`) is driven again headless (`sim --replay`) to the same report; a
// recording that was damaged, edited or made on another level is refused with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "replay/Recording.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The report a run printed, with the log lines that may follow it (the game's shutdown) left out.
json PrintedReport(const std::string& out) {
    const auto start = out.find("{\n");
    const auto end = out.find("\n}\n", start);
    if (start == std::string::npos || end == std::string::npos) return json();
    return json::parse(out.substr(start, end + 2 - start), nullptr, false);
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Practice Ground's keyboard drive: speed limits, cones and a speed breaker, each with its notice.
const fs::path kDrive = fs::path(ZEN_SOURCE_DIR) / "tests" / "scenarios" / "keyboard" / "Practice Ground.json";

TEST(ReplayRun, AWindowedRecordingReplaysHeadlessToTheSameReport) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const ScratchDir data("replay-record"), again("replay-again");
    const fs::path file = data.path() / "drive.replay";
    const Result recorded = RunZentaro("sim --state Delhi --level \"Practice Ground\" --input \"" + kDrive.string() +
                                       "\" --max-seconds 240 --window --record " + file.string() + " --data-dir " +
                                       data.str());
    ASSERT_EQ(recorded.code, 0) << recorded.out;
    const json recording = json::parse(ReadText(file), nullptr, false);
    ASSERT_TRUE(recording.is_object()) << ReadText(file);
    EXPECT_EQ(recording["level"], "Practice Ground");
    EXPECT_FALSE(recording["levelKey"].get<std::string>().empty());
    EXPECT_FALSE(recording["vehicle"].get<std::string>().empty());
    EXPECT_GT(recording["actions"].size(), 10u);
    EXPECT_LT(ReadText(file).size(), 64u * 1024u) << "a recording is a few KB";

    const Result replayed = RunZentaro("sim --replay " + file.string() + " --data-dir " + again.str());
    ASSERT_EQ(replayed.code, 0) << replayed.out;
    json a = ReportOf(recorded.out), b = ReportOf(replayed.out);
    ASSERT_TRUE(a.is_object() && b.is_object()) << recorded.out << replayed.out;
    EXPECT_EQ(a["outcome"], "success") << a.dump(1);
    EXPECT_GT(a["events"].size(), 3u);
    // Screen-space canvases sit at the centre of the screen they lay out for: the window's.
    for (json* report : {&a, &b}) report->erase("rootObjects");
    EXPECT_EQ(a.dump(1), b.dump(1));
}

// `play --replay` drives the recording in the game's window, with the HUD and the player's camera
// bound to the car, and ends at the verdict the recorded drive had: the level part of its report
// is the headless one's.
TEST(ReplayRun, PlayingARecordingInTheWindowEndsAtTheSameVerdict) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const ScratchDir data("replay-play-record"), again("replay-play");
    const fs::path file = data.path() / "drive.replay";
    const Result recorded = RunZentaro("sim --state Delhi --level \"Practice Ground\" --input \"" + kDrive.string() +
                                       "\" --max-seconds 240 --record " + file.string() + " --data-dir " + data.str());
    ASSERT_EQ(recorded.code, 0) << recorded.out;
    // The drive takes about 17 s (1000 frames); the game quits a little after.
    const Result played = RunZentaro("play --replay " + file.string() + " --camera free --frames 1100 --data-dir " +
                                     again.str());
    ASSERT_EQ(played.code, 0) << played.out;
    const json a = ReportOf(recorded.out), b = PrintedReport(played.out);
    ASSERT_TRUE(a.is_object() && b.is_object()) << played.out;
    EXPECT_EQ(a["outcome"], "success");
    for (const char* key : {"level", "seed", "outcome", "violation", "stars", "time", "events", "car"})
        EXPECT_EQ(a[key], b[key]) << key;
}

TEST(ReplayRun, ADamagedEditedOrForeignRecordingIsRefused) {
    const ScratchDir data("replay-refused");
    const fs::path file = data.path() / "drive.replay";
    // A short headless drive is enough to have a real file to spoil.
    const Result recorded = RunZentaro("sim --state Delhi --level \"Practice Ground\" --input \"" + kDrive.string() +
                                       "\" --max-seconds 3 --record " + file.string() + " --data-dir " + data.str());
    ASSERT_EQ(recorded.code, 0) << recorded.out;
    const std::string good = ReadText(file);
    json edited = json::parse(good);
    edited["actions"][0]["value"] = 0.5;
    // A whole, unedited recording made on another level asset under the same name (a level
    // rebuilt since): its check matches, the level run refuses it.
    std::string error;
    auto foreign = replay::Recording::Parse(good, error);
    ASSERT_TRUE(foreign) << error;
    foreign->levelKey = "levels/elsewhere";
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() * 2 / 3), "not readable JSON"},
        {"an action edited", edited.dump(1), "the file was changed after it was recorded"},
        {"not a replay", "{\"points\": []}", "not a replay"},
        {"another level", foreign->ToText(), "was recorded on another level (asset 'levels/elsewhere')"},
    };
    for (const Case& c : cases) {
        const fs::path bad = data.path() / "bad.replay";
        WriteText(bad, c.text);
        const Result r = RunZentaro("sim --replay " + bad.string() + " --data-dir " + data.str());
        EXPECT_EQ(r.code, 2) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << ": " << r.out;
        EXPECT_EQ(r.out.find("\"outcome\""), std::string::npos) << c.what << ": nothing was driven";
    }
    // Options that would drive something else than what was recorded.
    const Result other = RunZentaro("sim --replay " + file.string() + " --level Final --data-dir " + data.str());
    EXPECT_EQ(other.code, 2) << other.out;
    EXPECT_NE(other.out.find("was recorded with level 'Practice Ground'"), std::string::npos) << other.out;
    const Result noLevel = RunZentaro("sim --scene TestCourse --record " + (data.path() / "x.replay").string() +
                                      " --data-dir " + data.str());
    EXPECT_EQ(noLevel.code, 2) << noLevel.out;
    EXPECT_NE(noLevel.out.find("--record keeps a level run's drive"), std::string::npos) << noLevel.out;
}

}  // namespace
