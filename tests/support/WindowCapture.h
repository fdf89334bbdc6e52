#pragma once
// Screenshots of the real game for windowed tests: runs `zentaro play … --screenshot` with the
// offscreen video driver and null audio, with a data folder per shot (Hindi on request), loads the
// PNG and offers pixel counts over fractional areas. A test skips when the machine cannot give the
// game a window with a GL context.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "tests/support/ZentaroRun.h"

namespace zentaro_test {

// Fractional image coordinates, y from the top.
struct Area {
    float x0, y0, x1, y1;
};

// How many pixels of `area` satisfy `test`.
inline int Count(const engine::Image& img, Area a, const std::function<bool(glm::u8vec4)>& test) {
    int n = 0;
    for (int y = static_cast<int>(a.y0 * img.height()); y < static_cast<int>(a.y1 * img.height()); ++y)
        for (int x = static_cast<int>(a.x0 * img.width()); x < static_cast<int>(a.x1 * img.width()); ++x)
            n += test(img.At(x, y)) ? 1 : 0;
    return n;
}
inline int Pixels(const engine::Image& img, Area a) {
    return (static_cast<int>(a.y1 * img.height()) - static_cast<int>(a.y0 * img.height())) *
           (static_cast<int>(a.x1 * img.width()) - static_cast<int>(a.x0 * img.width()));
}
inline bool Near(glm::u8vec4 p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
inline std::string Describe(glm::u8vec4 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class WindowCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CI sets these; a developer's desktop run gets the same conditions (an X or Wayland
        // driver already chosen is kept).
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dir_ = std::filesystem::temp_directory_path() /
               ("zen-window-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Renders `scene` for `frames` frames with a data folder of its own and loads the screenshot.
    engine::Image Screenshot(const std::string& scene, int frames = 10, bool hindi = false) {
        const std::string name = scene + (hindi ? "-hi" : "-en");
        return Capture("--scene " + scene, name, frames, DataDir(name, hindi));
    }
    // A data folder under the test's scratch folder; with `hindi` the game starts in Hindi.
    std::filesystem::path DataDir(const std::string& name, bool hindi) {
        const std::filesystem::path data = dir_ / ("data-" + name);
        std::filesystem::create_directories(data);
        if (hindi) {
            engine::PlayerPrefs::Open(data.string());
            engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
            engine::PlayerPrefs::Close();
        }
        return data;
    }
    // Any `play` selection (`--scene …` or `--state … --level …`), with the given data folder.
    engine::Image Capture(const std::string& selection, const std::string& name, int frames,
                          const std::filesystem::path& data) {
        const std::filesystem::path png = dir_ / (name + ".png");
        const Result r = RunZentaro("play " + selection + " --screenshot " + png.string() + " --frames " +
                                    std::to_string(frames) + " --data-dir " + data.string());
        if (r.code == 1 && r.out.find("cannot open the game window") != std::string::npos) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find("Screenshot saved"), std::string::npos) << r.out;
        engine::Image image = engine::Image::Load(png.string());
        EXPECT_FALSE(image.empty()) << "no PNG at " << png;
        return image;
    }

    std::filesystem::path dir_;
    bool skipped_ = false;
};

}  // namespace zentaro_test

#define ZEN_SKIP_WITHOUT_WINDOW()                                                                     \
    if (skipped_)                                                                                     \
    GTEST_SKIP() << "no window with a GL context can be created here (SDL_VIDEODRIVER=offscreen needs " \
                    "EGL with Mesa; or run under xvfb-run)"
