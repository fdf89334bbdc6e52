// The examiner's map: its structure for a pass and a failure (the SVG's elements, not pixels),
// the raster drawn from the same shapes, the stored record, and the path sampler's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "report/DriveRecorder.h"
#include "report/ReportMap.h"
#include "report/ReportStore.h"

namespace {

using report::DriveReport;
using report::ReportZone;

// The corners go round the rectangle, so corners 0 and 2 are opposite each other: lo {-5, 20} and
// hi {5, 24} give (-5,20), (5,20), (5,24), (-5,24). The raster test takes a zone's centre from
// that pair, and the damaged-record test looks for the first two corners as encoded text, so the
// order matters to both.
ReportZone Box(std::string rule, glm::vec2 lo, glm::vec2 hi) {
    ReportZone z;
    z.rule = std::move(rule);
    z.corners[0] = lo;
    z.corners[1] = {hi.x, lo.y};
    z.corners[2] = hi;
    z.corners[3] = {lo.x, hi.y};
    return z;
}

// A straight road north with a speed zone, a lane zone and a second speed zone of the same rule.
DriveReport Course() {
    // The fields not set here keep their defaults, and tests lean on that: the failure test never
    // touches passed, and the damaged-record cases search the encoded course for "seconds":0.0.
    DriveReport r;
    r.levelKey = "LevelSave_Market Road_Delhi";
    r.levelName = "Market Road";
    // The last leg leaves the straight road and ends at (-40, 120), where the pass test puts its
    // parking bay. The origin as first point also supplies the text [0.0,0.0] that the
    // damaged-record cases replace.
    r.route = {{0, 0}, {0, 50}, {0, 100}, {-40, 120}};
    // Tests address the zones by index, so keep this order: 0 and 2 share a rule and must share a
    // colour, while 1 differs. The lane zone covers x from 2 to 5, beside the route at x = 0.
    r.zones = {Box("Speed limit 30 km/h", {-5, 20}, {5, 24}), Box("Keep to the left lane", {2, 10}, {5, 90}),
               Box("Speed limit 30 km/h", {-5, 70}, {5, 74})};
    // The driven path is 61 points one unit apart, at x = 0.3, and stops at 60, short of the
    // route's end.
    for (int i = 0; i <= 60; ++i) r.path.push_back({0.3f, static_cast<float>(i)});
    return r;
}

// Every element of `tag` with its attributes, as strings in document order.
std::vector<std::string> Elements(const std::string& svg, const std::string& tag) {
    std::vector<std::string> out;
    // The word boundary keeps a tag from matching a longer name that starts with it, and the match
    // ends at the first '>', so attribute values must not hold a bare one.
    const std::regex re("<" + tag + "\\b[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), re); it != std::sregex_iterator(); ++it) out.push_back(it->str());
    return out;
}

// The space before the name stops a search for "rule" from matching inside "data-rule". The value
// comes back as written in the SVG, still escaped, and a missing attribute gives an empty string
// just as an empty one does.
std::string Attr(const std::string& element, const std::string& name) {
    std::smatch m;
    return std::regex_search(element, m, std::regex(" " + name + "=\"([^\"]*)\"")) ? m[1].str() : std::string();
}

// The class must match as a whole, and document order is kept, so the results can be indexed in
// the order the zones were drawn.
std::vector<std::string> WithClass(const std::vector<std::string>& elements, const std::string& cls) {
    std::vector<std::string> out;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(out),
                 [&](const std::string& e) { return Attr(e, "class") == cls; });
    return out;
}

// The bounding box of a polygon's points attribute.
struct Bounds {
    // The box starts inside out, so the first point sets all four sides, and a box built from no
    // points contains nothing.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
// Reads pairs written as "x,y x,y": the stream skips the blanks between pairs, the char takes the
// comma, and the loop ends when no further pair can be read.
Bounds BoundsOf(const std::string& points) {
    Bounds b;
    std::istringstream in(points);
    float x, y;
    char comma;
    while (in >> x >> comma >> y) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
}

TEST(ReportMap, AFailureShowsTheCourseTheZonesByRuleAndTheMarkerWithTheRuleTextWhereItWasBroken) {
    DriveReport r = Course();
    r.failedRule = "You crossed the speed limit of 30 & more";  // escaped in the SVG
    // The position has to tell two zones of one rule apart: 72 lies within the second's 70 to 74
    // and beyond the first's 20 to 24.
    r.failedAt = {0, 72};                                     // inside the second speed zone
    const std::string svg = report::ToSvg(report::DrawReport(r));

    const auto polylines = Elements(svg, "polyline");
    ASSERT_EQ(WithClass(polylines, "route").size(), 1u);
    ASSERT_EQ(WithClass(polylines, "path").size(), 1u);

    const auto zones = WithClass(Elements(svg, "polygon"), "zone");
    // A fatal check, because the lines below index all three zones.
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(Attr(zones[0], "data-rule"), "Speed limit 30 km/h");
    EXPECT_EQ(Attr(zones[1], "data-rule"), "Keep to the left lane");
    EXPECT_EQ(Attr(zones[0], "fill"), Attr(zones[2], "fill")) << "one colour per rule";
    EXPECT_NE(Attr(zones[0], "fill"), Attr(zones[1], "fill"));
    // The legend: one entry per distinct rule, in the zones' colours.
    const auto legend = WithClass(Elements(svg, "rect"), "legend");
    // Three zones but two entries, since the repeated speed limit is listed once.
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(Attr(legend[0], "fill"), Attr(zones[0], "fill"));
    EXPECT_EQ(Attr(legend[1], "data-rule"), "Keep to the left lane");

    const auto fail = WithClass(Elements(svg, "circle"), "fail");
    ASSERT_EQ(fail.size(), 1u);
    // Attr does not undo the escaping, so the expected text carries &amp; where the rule has a
    // plain ampersand.
    EXPECT_EQ(Attr(fail[0], "data-rule"), "You crossed the speed limit of 30 &amp; more");
    const Bounds second = BoundsOf(Attr(zones[2], "points")), first = BoundsOf(Attr(zones[0], "points"));
    const float cx = std::stof(Attr(fail[0], "cx")), cy = std::stof(Attr(fail[0], "cy"));
    EXPECT_TRUE(second.Contains(cx, cy)) << "the marker stands where the rule was broken: " << cx << "," << cy;
    EXPECT_FALSE(first.Contains(cx, cy));
    EXPECT_NE(svg.find(">You crossed the speed limit of 30 &amp; more</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Failed: You crossed the speed limit of 30 &amp; more</text>"), std::string::npos);
    // The course has no bays, so no bay marker may appear.
    EXPECT_EQ(svg.find("class=\"bay\""), std::string::npos);
}

TEST(ReportMap, APassShowsTheBaysParkedAndTheTimePerStretchWithoutAFailMarker) {
    DriveReport r = Course();
    r.passed = true;
    // 75.25 seconds is 1 minute 15.25, which the title must show with one decimal as 1:15.2. The
    // stretches add up to the same total, and 45.25 is likewise shown as 0:45.2.
    r.seconds = 75.25f;
    // The same coordinates as the last route point, so both must land on the same spot of the map.
    r.bays = {{"ParkingBay", {-40, 120}}};
    r.stretches = {{"Checkpoint 1", 30.0f}, {"Finish", 45.25f}};
    const std::string svg = report::ToSvg(report::DrawReport(r));
    EXPECT_EQ(WithClass(Elements(svg, "circle"), "fail").size(), 0u);
    const auto bays = WithClass(Elements(svg, "circle"), "bay");
    ASSERT_EQ(bays.size(), 1u);
    EXPECT_EQ(Attr(bays[0], "data-rule"), "ParkingBay");
    // The bay is drawn at the route's end (the last route point).
    const std::string route = Attr(WithClass(Elements(svg, "polyline"), "route")[0], "points");
    // Takes the text after the last blank, which is the route's final "x,y" pair, and compares it
    // as text, so route points and circle centres must be formatted alike.
    EXPECT_EQ(route.substr(route.rfind(' ') + 1), Attr(bays[0], "cx") + "," + Attr(bays[0], "cy"));
    EXPECT_NE(svg.find(">Passed in 1:15.2</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Checkpoint 1 0:30.0, Finish 0:45.2</text>"), std::string::npos) << svg;
}

TEST(ReportMap, TheRasterDrawsTheSameShapes) {
    DriveReport r = Course();
    r.failedRule = "Keep to the left lane";
    r.failedAt = {0, 50};
    const report::MapDrawing drawing = report::DrawReport(r);
    const engine::Image img = report::ToImage(drawing);
    ASSERT_EQ(img.width(), report::kMapWidth);
    ASSERT_EQ(img.height(), report::kMapHeight);
    // Returns a copy of the first shape of that class. The search result is dereferenced directly,
    // so ask for classes the drawing is known to hold.
    const auto shape = [&](const std::string& cls) {
        return *std::find_if(drawing.shapes.begin(), drawing.shapes.end(), [&](const auto& s) { return s.cls == cls; });
    };
    // Shape points are already in image pixels, so the marker's first point can be used to look up
    // a pixel once its fraction is cut off.
    const glm::vec2 fail = shape("fail").points[0];
    EXPECT_EQ(img.At(static_cast<int>(fail.x), static_cast<int>(fail.y)), shape("fail").colour) << "the marker, on top";
    const glm::u8vec4 corner = img.At(2, 2);
    EXPECT_EQ(corner, shape("background").colour);
    // Half-way along the lane zone, off the road: the zone's colour over the background.
    const auto& lane = drawing.shapes[2];
    // Guards the fixed index 2: if the drawing order changes, the test stops here instead of
    // sampling some other shape.
    ASSERT_EQ(lane.text, "Keep to the left lane");
    // Half the sum of two opposite corners is the zone's centre, moved two pixels along x. The
    // check below asks for a colour other than the background, not for the exact zone colour.
    const glm::vec2 mid = (lane.points[0] + lane.points[2]) * 0.5f + glm::vec2(2, 0);
    EXPECT_NE(img.At(static_cast<int>(mid.x), static_cast<int>(mid.y)), corner);
}

TEST(ReportMap, TheFileIsSvgOrPngByItsNameAndOtherNamesAreRefused) {
    std::string error;
    EXPECT_FALSE(report::WriteReportMap(Course(), "/tmp/zen-report-map.txt", error));
    EXPECT_NE(error.find(".svg or .png"), std::string::npos) << error;
    // The name is acceptable here, but the folder does not exist, so the failure has to come from
    // writing the file.
    EXPECT_FALSE(report::WriteReportMap(Course(), "/nonexistent-folder/zen/map.svg", error));
}

class ReportStoreTest : public ::testing::Test {
protected:
    // The preferences are shared by the whole process, so they are closed before and after a test
    // to keep one test's state out of the next.
    void SetUp() override { engine::PlayerPrefs::Close(); }
    void TearDown() override {
        // The damaged-record test captures log lines into a local vector, which is gone by the
        // time this runs. The capture must be removed before anything else logs.
        engine::Log::SetCapture(nullptr);
        engine::PlayerPrefs::Close();
    }
};

TEST_F(ReportStoreTest, TheLastReportOfALevelComesBackAsStored) {
    DriveReport r = Course();
    r.passed = true;
    r.seconds = 61.5f;
    r.bays = {{"Bay A", {1.5f, 2.25f}}};
    r.stretches = {{"Finish", 61.5f}};
    report::StoreLastReport(r);
    ASSERT_TRUE(report::HasLastReport(r.levelKey));
    EXPECT_FALSE(report::HasLastReport("LevelSave_Open Ground_Delhi"));
    const auto back = report::LoadLastReport(r.levelKey);
    ASSERT_TRUE(back);
    // Reports are compared through their encoded text, which covers the encoded fields at once.
    // The SVG comparison then shows that the loaded report also draws the same map.
    EXPECT_EQ(report::EncodeReport(*back), report::EncodeReport(r));
    EXPECT_EQ(report::ToSvg(report::DrawReport(*back)), report::ToSvg(report::DrawReport(r)));

    // A later run replaces it.
    r.passed = false;
    r.failedRule = "Keep to the left lane";
    report::StoreLastReport(r);
    EXPECT_EQ(report::LoadLastReport(r.levelKey)->failedRule, "Keep to the left lane");
}

TEST_F(ReportStoreTest, ALongDriveIsCutToTheBoundsOfARecord) {
    DriveReport r = Course();
    // Fifty points over the limit. They are all equal, so the test checks how many are kept, not
    // which ones.
    r.path.assign(report::kMaxPathPoints + 50, glm::vec2(1, 2));
    r.levelName.assign(1000, 'x');
    const std::string text = report::EncodeReport(r);
    EXPECT_LE(text.size(), report::kMaxRecordBytes);
    std::string error;
    // Decoding must accept the shortened record, which shows that the encoder's cuts agree with
    // the limits the decoder enforces.
    const auto back = report::DecodeReport(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->path.size(), report::kMaxPathPoints);
    EXPECT_EQ(back->levelName.size(), report::kMaxText);
}

TEST_F(ReportStoreTest, ADamagedRecordIsIgnoredWithALogLine) {
    const std::string good = report::EncodeReport(Course());
    // Spoils a copy of the good record at the first match. The text must be spelled exactly as the
    // encoder writes it; without a match the record would stay good, so that is reported as a
    // failure of its own.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // Each case pairs a record with a part of the error expected for it. The two-corner case
    // removes the first two corners and leaves valid JSON, so the corner count is what fails. The
    // oversized one is blank text one byte over the limit, and must be refused for its size rather
    // than as unreadable JSON.
    const struct {
        const char* what;
        std::string record;
        const char* why;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "not a JSON object"},
        {"not an object", "[1, 2, 3]", "not a JSON object"},
        {"empty", "", "not a JSON object"},
        {"another version", replaced("\"version\":1", "\"version\":7"), "another version"},
        {"a point of three numbers", replaced("[0.0,0.0]", "[0.0,0.0,1.0]"), "not [x, z]"},
        {"a point far away", replaced("[0.0,0.0]", "[1e30,0.0]"), "out of range"},
        {"a text for a number", replaced("\"seconds\":0.0", "\"seconds\":\"soon\""), "\"seconds\""},
        {"negative seconds", replaced("\"seconds\":0.0", "\"seconds\":-4"), "\"seconds\""},
        {"a zone of two corners", replaced("\"corners\":[[-5.0,20.0],[5.0,20.0],", "\"corners\":["), "four corners"},
        {"too large", std::string(report::kMaxRecordBytes + 1, ' '), "larger than"},
    };
    std::vector<std::string> logged;
    // Lines are copied into strings, since a string_view need not outlive the call that passes it.
    engine::Log::SetCapture([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(report::DecodeReport(c.record, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // Writes the raw text under the level's key, bypassing StoreLastReport, which would encode
        // a valid record.
        engine::PlayerPrefs::SetString(report::ReportKey("LevelSave_Market Road_Delhi"), c.record);
        // Cleared after the write, so the count below covers just the lines logged by the load.
        logged.clear();
        EXPECT_FALSE(report::LoadLastReport("LevelSave_Market Road_Delhi"));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("is ignored"), std::string::npos) << logged[0];
    }
}

TEST(PathSampler, SamplesAtFiveHertzAndThinsAFullBufferWithoutAllocating) {
    std::vector<glm::vec2> path;
    report::PathSampler sampler;
    // Reset prepares the buffer for 100 points. The address taken next shows later whether the
    // vector was ever reallocated.
    sampler.Reset(path, 100);
    const glm::vec2* storage = path.data();
    // Frames 0 to 59 cover times from 0 to just under one second, so samples fall due at 0, 0.2,
    // 0.4, 0.6 and 0.8 s. The x value carries the frame number, which lets the checks below read
    // time from a point.
    for (int frame = 0; frame < 60; ++frame) sampler.Sample(path, frame / 60.0, {static_cast<float>(frame), 0});
    EXPECT_EQ(path.size(), 5u) << "one second at 60 frames: five samples";
    // Ten minutes of driving fits in the hundred samples, first point kept, in order.
    for (int frame = 60; frame < 60 * 600; ++frame) sampler.Sample(path, frame / 60.0, {static_cast<float>(frame), 0});
    // Ten minutes at five samples a second would be 3000 points, so the buffer must have been
    // thinned. The lower bound catches thinning that throws away too much.
    EXPECT_LE(path.size(), 100u);
    EXPECT_GE(path.size(), 50u);
    EXPECT_EQ(path.data(), storage) << "the reserved buffer is kept";
    EXPECT_EQ(path.front().x, 0.0f);
    EXPECT_TRUE(std::is_sorted(path.begin(), path.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; }));
    // x is the frame number, so 60 * 580 stands for second 580: the last point must come from the
    // final 20 seconds of the 600.
    EXPECT_GT(path.back().x, 60.0f * 580) << "the latest part of the drive is there";
    // After thinning, samples are spaced further apart than at the start.
    EXPECT_GT(sampler.interval(), report::PathSampler::kInterval);
}

}  // namespace
