// Where the desktop's pictures folder is, as xdg-user-dir reads it.
#include "engine/sdk/ShareClient.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "tests/engine/prefs/TempDir.h"

namespace {

TEST(ShareClient, PicturesFolderFollowsUserDirsElseHomePictures) {
    TempDir home;
    // The value is copied because getenv returns a pointer into the environment, which the setenv
    // calls below may change.
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.Path().c_str(), 1);
    // The config folder is moved into the temporary home as well, so the real user's
    // user-dirs.dirs cannot influence the result.
    setenv("XDG_CONFIG_HOME", (home.Path() / "cfg").c_str(), 1);
    std::filesystem::create_directories(home.Path() / "cfg");
    struct Case {
        const char* line;  // nullptr: no user-dirs.dirs
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {nullptr, home.Path() / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Fotos\"", home.Path() / "Fotos"},
        {"XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", home.Path() / "Pictures"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", home.Path() / "Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "none");
        // remove returns false when there is no such file, so the first round passes here, and the
        // nullptr case really runs without one.
        std::filesystem::remove(home.Path() / "cfg" / "user-dirs.dirs");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // PicturesFolder reads it.
        if (c.line) std::ofstream(home.Path() / "cfg" / "user-dirs.dirs") << "# xdg\n" << c.line << "\n";
        EXPECT_EQ(engine::sdk::ShareClient::PicturesFolder().lexically_normal(), c.expected.lexically_normal());
    }
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
