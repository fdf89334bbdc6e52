// The game touches only its own folders and no network: it runs through the menu, a level, the
// pause screen with its settings and a headless level run under strace, and every file it opens
// and every socket it makes is checked. Allowed: reading the content folder and the system's
// read-only places (libraries, fonts, device information); reading and writing
// the data, config, cache and state (the log) folders and the screenshot asked for. Not allowed: any other file, a
// write anywhere else, any socket but the kernel's device-event one (SDL's hot-plug watch), as no
// service settings exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ZentaroRun.h"

namespace fs = std::filesystem;

namespace {

// LeakSanitizer stops under ptrace; a sanitizer build keeps its other checks under strace.
const std::string kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS= ";


bool Under(const std::string& path, const std::string& dir) {
    return path == dir || path.rfind(dir + "/", 0) == 0;
}

TEST(NoSurprises, OnlyItsOwnFoldersAndNoNetwork) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    zentaro_test::ScratchDir scratch("watch");
    const std::string base = scratch.str();
    for (const char* d : {"home", "data", "config", "cache", "state"}) fs::create_directories(scratch.path() / d);
    const std::string content = fs::weakly_canonical(ZEN_CONTENT_DIR).string();
    const std::string env = "HOME=" + base + "/home XDG_DATA_HOME=" + base + "/data XDG_CONFIG_HOME=" + base +
                            "/config XDG_CACHE_HOME=" + base + "/cache XDG_STATE_HOME=" + base + "/state SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ";
    const std::string zentaro = std::string(ZEN_BINARY_DIR) + "/app/zentaro";
    const std::string runs[] = {
        "play --scene Main_Menu_template --frames 5 --screenshot " + base + "/shot.png",
        "play --scene ScreenPreviewPause --frames 5 --screenshot " + base + "/shot.png",
        "play --state Delhi --level \"Open Ground\" --frames 5 --screenshot " + base + "/shot.png",
        "sim --state Delhi --level \"Open Ground\" --autopilot",
    };
    const std::vector<std::string> readOnly = {"/lib", "/lib64", "/usr", "/etc", "/sys", "/proc", "/dev",
                                               "/var/cache/fontconfig", content};
    const std::vector<std::string> readWrite = {base + "/data", base + "/config", base + "/cache", base + "/state",
                                                base + "/shot.png"};
    const std::regex open(R"re((?:openat\(AT_FDCWD, |open\(|creat\()"([^"]*)", ([A-Z_|]+))re");
    const std::regex socket(R"re(socket\((AF_[A-Z0-9]+))re");
    for (const std::string& run : runs) {
        SCOPED_TRACE(run);
        const std::string trace = base + "/trace.txt";
        const std::string cmd = "cd " + base + " && " + env + kNoLeakCheck + "strace -f -qq -e trace=open,openat,creat,socket -o " +
                                trace + " " + zentaro + " " + run + " --content " + content + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(trace);
        std::string line;
        int opens = 0;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, socket)) {
                EXPECT_EQ(m[1].str(), "AF_NETLINK") << "a socket while no service is set up: " << line;
                continue;
            }
            if (!std::regex_search(line, m, open) || line.find("ENOENT") != std::string::npos) continue;
            ++opens;
            std::string path = m[1].str();
            if (!path.empty() && path.front() != '/') path = base + "/" + path;
            const bool writes = m[2].str().find("O_WRONLY") != std::string::npos ||
                                m[2].str().find("O_RDWR") != std::string::npos ||
                                m[2].str().find("O_CREAT") != std::string::npos || line.find("creat(") != std::string::npos;
            bool ok = false;
            for (const std::string& d : readWrite) ok = ok || Under(path, d);
            if (!writes)
                for (const std::string& d : readOnly) ok = ok || Under(path, d);
            EXPECT_TRUE(ok) << (writes ? "writes " : "reads ") << path << "\n  " << line;
        }
        EXPECT_GT(opens, 10) << "strace saw the program's files";
    }
}

}  // namespace
