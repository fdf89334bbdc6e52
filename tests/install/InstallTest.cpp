// The game installed as a package installs it: `cmake --install` into a scratch prefix, then the
// installed program run from another folder, without ZEN_CONTENT_DIR, on the content beside it.
// Under strace, no file of the source tree (nor of the build folder inside it) is touched.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/render/Image.h"
#include "tests/support/TextFile.h"
#include "tests/support/ZentaroRun.h"

namespace fs = std::filesystem;
using zentaro_test::ReadTextFile;
using zentaro_test::RunSplit;
using zentaro_test::SplitResult;

namespace {

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

const char* const kNoWindow = "cannot open the game window";

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zen-install-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "elsewhere");
        const SplitResult install = RunSplit(std::string(ZEN_CMAKE_COMMAND) + " --install " +
                                             Quote(ZEN_BINARY_DIR) + " --prefix " + Quote(prefix()));
        ASSERT_EQ(install.code, 0) << install.out << install.err;
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path prefix() const { return root_ / "prefix"; }

    // The installed program, started in a folder of its own with its own data and state
    // folders, without the test's ZEN_CONTENT_DIR; `wrapper` goes in front (e.g. strace).
    SplitResult Run(const std::string& args, const std::string& wrapper = "") const {
        return RunSplit("cd " + Quote(root_ / "elsewhere") + " && env -u ZEN_CONTENT_DIR XDG_STATE_HOME=" +
                        Quote(root_ / "state") + " SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} " +
                        "ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null} " + wrapper + " " +
                        Quote(prefix() / "bin" / "zentaro") + " " + args + " --data-dir " + Quote(root_ / "data"));
    }

    // The main menu after the splash, as a player first sees it; false when there is no window.
    bool Screenshot(const fs::path& png, const std::string& wrapper = "") const {
        // The main menu (a first start shows the privacy notice over the splash before it).
        const SplitResult r = Run("play --scene Main_Menu_template --screenshot " + Quote(png) + " --frames 200", wrapper);
        if (r.code == 1 && r.err.find(kNoWindow) != std::string::npos) return false;
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        return true;
    }

    fs::path root_;
};

TEST_F(Installed, ThePrefixHoldsTheProgramItsContentTheDesktopEntryAndTheIcons) {
    EXPECT_EQ(fs::status(prefix() / "bin" / "zentaro").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    std::size_t sourceFiles = 0, installedFiles = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEN_SOURCE_DIR) / "content"))
        sourceFiles += e.is_regular_file() ? 1 : 0;
    for (const auto& e : fs::recursive_directory_iterator(prefix() / "share" / "zentaro" / "content"))
        installedFiles += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(installedFiles, sourceFiles) << "all of content/ is installed";

    const std::string desktop = ReadTextFile(prefix() / "share" / "applications" / "zentaro.desktop");
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Exec=zentaro\n", "Icon=zentaro\n", "Categories=Game;"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line << "\n" << desktop;
    for (int size : {32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        const engine::Image icon =
            engine::Image::Load((prefix() / "share/icons/hicolor" / (n + "x" + n) / "apps" / "zentaro.png").string());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
    }
}

TEST_F(Installed, TheInstalledProgramRunsFromAnotherFolderOnItsOwnContent) {
    // The version is the project's.
    std::smatch m;
    const std::string cmake = ReadTextFile(fs::path(ZEN_SOURCE_DIR) / "CMakeLists.txt");
    ASSERT_TRUE(std::regex_search(cmake, m, std::regex(R"(project\(zentaro VERSION ([0-9.]+))")));
    const SplitResult version = Run("--version");
    EXPECT_EQ(version.code, 0) << version.err;
    EXPECT_EQ(version.out, "zentaro " + m[1].str() + "\n");

    const SplitResult help = Run("--help");
    EXPECT_EQ(help.code, 0) << help.err;
    const std::string content = (prefix() / "share" / "zentaro" / "content").string();
    EXPECT_NE(help.out.find("Content: " + content + "\n"), std::string::npos) << help.out;

    const SplitResult list = Run("sim --list");
    ASSERT_EQ(list.code, 0) << list.err;
    const nlohmann::json states = nlohmann::json::parse(list.out, nullptr, false);
    ASSERT_TRUE(states.is_object() && states.contains("states")) << list.out;
    EXPECT_EQ(states["states"][0]["stateName"], "Delhi") << list.out;

    const SplitResult level = Run("sim --state Delhi --level 'Open Ground' --autopilot");
    ASSERT_EQ(level.code, 0) << level.err;
    const nlohmann::json report = nlohmann::json::parse(level.out, nullptr, false);
    EXPECT_EQ(report.value("outcome", ""), "success") << level.out;
    EXPECT_TRUE(fs::exists(root_ / "data" / "prefs.sqlite3")) << "the progress is stored where --data-dir says";
    EXPECT_TRUE(fs::exists(root_ / "state" / "zentaro" / "zentaro.log"));

    // Without content beside it (a bare copy of the program), it says what to do instead of
    // running on nothing.
    fs::create_directories(root_ / "bare" / "bin");
    fs::create_hard_link(prefix() / "bin" / "zentaro", root_ / "bare" / "bin" / "zentaro");
    const SplitResult bare = RunSplit("cd " + Quote(root_ / "elsewhere") + " && env -u ZEN_CONTENT_DIR XDG_STATE_HOME=" +
                                      Quote(root_ / "state") + " " + Quote(root_ / "bare" / "bin" / "zentaro") + " sim --list");
    EXPECT_EQ(bare.code, 2);
    EXPECT_NE(bare.err.find("cannot find the game's content (looked in " + (root_ / "bare/share/zentaro/content").string() +
                            "); give --content DIR or set ZEN_CONTENT_DIR"),
              std::string::npos)
        << bare.err;
}

TEST_F(Installed, TheInstalledGameRendersItsMainMenu) {
    const fs::path png = root_ / "menu.png";
    if (!Screenshot(png)) GTEST_SKIP() << "no window with a GL context can be created here (" << kNoWindow << ")";
    const engine::Image img = engine::Image::Load(png.string());
    ASSERT_FALSE(img.empty());
    // The main menu's yellow Play button and red Quit button, where the menu lays them out.
    const glm::u8vec4 play = img.At(img.width() * 5 / 8, img.height() * 48 / 100);
    const glm::u8vec4 quit = img.At(img.width() * 5 / 8, img.height() * 78 / 100);
    EXPECT_TRUE(play.r > 220 && play.g > 170 && play.b < 110) << int(play.r) << "," << int(play.g) << "," << int(play.b);
    EXPECT_TRUE(quit.r > 190 && quit.g < 100 && quit.b < 100) << int(quit.r) << "," << int(quit.g) << "," << int(quit.b);
}

TEST_F(Installed, NothingTheInstalledProgramDoesReadsTheSourceTree) {
    if (RunSplit("strace -f -qq -e trace=file -o /dev/null true").code != 0)
        GTEST_SKIP() << "strace cannot trace here (not installed, or tracing is not permitted)";
    const std::string source = fs::path(ZEN_SOURCE_DIR).lexically_normal().string() + "/";
    int traced = 0;
    auto check = [&](const std::string& what, const std::function<void(const std::string&)>& run) {
        const fs::path trace = root_ / ("trace-" + std::to_string(traced++) + ".txt");
        // LeakSanitizer stops under ptrace (sanitizer builds): leak checks stay off under strace.
        run("env ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS= strace -f -qq -e trace=file -o " + Quote(trace));
        const std::string text = ReadTextFile(trace);
        EXPECT_NE(text.find("share/zentaro/content/"), std::string::npos) << what << ": the content was read";
        std::istringstream lines(text);
        int hits = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.find(source) != std::string::npos && hits++ < 5) ADD_FAILURE() << what << " reads the source tree: " << line;
    };
    check("sim --list", [&](const std::string& strace) { EXPECT_EQ(Run("sim --list", strace).code, 0); });
    check("a level run", [&](const std::string& strace) {
        EXPECT_EQ(Run("sim --state Delhi --level 'Open Ground' --autopilot --max-seconds 5", strace).code, 0);
    });
    bool rendered = true;
    check("play --screenshot", [&](const std::string& strace) { rendered = Screenshot(root_ / "traced.png", strace); });
    if (!rendered) std::cout << "[  NOTE    ] no GL window here: the play run was traced only up to the window\n";
}

}  // namespace
