// `zentaro sim --report-map`: the map of a real level run, for a demo drive's pass and for a
// drive that breaks the market's speed limit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/Image.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;

// A file that cannot be opened reads as empty text, so a map that was not written shows up as
// failed counts in the tests.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search resumes one character after the last match, so overlapping matches would count too.
// The tests pass the start of an element, which relies on class being its first attribute.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(SimReportMap, ADemoDrivesPassIsDrawnWithItsRouteZonesPathAndBay) {
    const ScratchDir data("report-pass");
    const auto svg = data.path() / "pass.svg";
    const Result r = RunZentaro("sim --state Delhi --level \"Market Road\" --autopilot --report-map " + svg.string() +
                                " --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const auto report = ReportOf(r.out);
    ASSERT_EQ(report["outcome"], "success");
    EXPECT_EQ(report["reportMap"], svg.string());
    const std::string map = Slurp(svg);
    EXPECT_EQ(Count(map, "<polyline class=\"route\""), 1u);
    EXPECT_EQ(Count(map, "<polyline class=\"path\""), 1u);
    // A lower bound, so the level may gain zones without breaking the test.
    EXPECT_GE(Count(map, "<polygon class=\"zone\""), 3u) << map;
    EXPECT_NE(map.find("data-rule=\"Market: speed limit 25 km/h\""), std::string::npos);
    EXPECT_EQ(Count(map, "<circle class=\"bay\""), 1u);
    EXPECT_EQ(Count(map, "class=\"fail\""), 0u);
    EXPECT_NE(map.find(">Passed in "), std::string::npos);
}

TEST(SimReportMap, ABrokenRuleIsMarkedWithItsTextAndThePngIsWritten) {
    const ScratchDir data("report-fail");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // run reads it. First gear and full acceleration from time 0, with no later input, drive the
    // car into a violation.
    std::ofstream(data.path() / "go.json")
        << R"([{"t": 0, "action": "SetGear", "value": 1}, {"t": 0, "action": "Acceleration", "value": 1}])";
    const auto png = data.path() / "fail.png";
    const Result r = RunZentaro("sim --state Delhi --level \"Market Road\" --input " + (data.path() / "go.json").string() +
                                " --max-seconds 30 --report-map " + png.string() + " --data-dir " + data.str());
    // A failed drive still exits with 0; the verdict is in the report's outcome.
    ASSERT_EQ(r.code, 0) << r.out;
    ASSERT_EQ(ReportOf(r.out)["outcome"], "failed");
    const engine::Image img = engine::Image::Load(png.string());
    EXPECT_EQ(img.width(), 800);

    // Text cannot be searched for in a PNG, so the same input is driven again with an SVG as
    // output.
    const auto svg = data.path() / "fail.svg";
    const Result again = RunZentaro("sim --state Delhi --level \"Market Road\" --input " + (data.path() / "go.json").string() +
                                    " --max-seconds 30 --report-map " + svg.string() + " --data-dir " + data.str());
    ASSERT_EQ(again.code, 0) << again.out;
    // The rule text comes from this run's own report and is searched for unescaped, so it must not
    // contain characters that the SVG escapes.
    const std::string violation = ReportOf(again.out)["violation"];
    const std::string map = Slurp(svg);
    EXPECT_EQ(Count(map, "<circle class=\"fail\" data-rule=\"" + violation + "\""), 1u) << map;
    EXPECT_NE(map.find(">Failed: " + violation + "</text>"), std::string::npos);
}

TEST(SimReportMap, TheMapNeedsALevelRunAndAnSvgOrPngName) {
    const ScratchDir data("report-usage");
    // A scene run has no level to draw, so the option is refused with exit code 2 and a message.
    const Result scene = RunZentaro("sim --scene Main_Menu_template --seconds 0.1 --report-map " + (data.path() / "m.svg").string() +
                                    " --data-dir " + data.str());
    EXPECT_EQ(scene.code, 2) << scene.out;
    EXPECT_NE(scene.out.find("--report-map draws a level's drive"), std::string::npos) << scene.out;
    // Here the level is valid and the file name is at fault. The exact exit code is left open; it
    // just must not be 0.
    const Result name = RunZentaro("sim --state Delhi --level \"Market Road\" --report-map map.txt --data-dir " + data.str());
    EXPECT_NE(name.code, 0);
    EXPECT_NE(name.out.find(".svg or .png"), std::string::npos) << name.out;
}

}  // namespace
