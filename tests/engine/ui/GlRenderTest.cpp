// Draws a small panel through the GL path in an offscreen window and checks the pixels.
// Skipped where no GL context can be made. With ZEN_UI_SHOT_DIR set, the frame is also saved
// there as ui_panel.bmp.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/gl/DrawUi.h"
#include "engine/ui/text/FontLibrary.h"

using namespace uitest;

namespace {

class GlWindow {
public:
    GlWindow(int w, int h) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        // Hold the GL library for the life of the process: unloading Mesa's driver strands its
        // allocations, which the leak checker would report as ours.
        static const bool glLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
        (void)glLibraryHeld;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window_ = SDL_CreateWindow("ui", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
    }
    ~GlWindow() {
        if (context_) {
            engine::ui::ReleaseUiGl();
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        // The video subsystem stays up (see above); the process exit releases it.
    }
    bool ok() const { return context_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

struct Pixels {
    int w, h;
    std::vector<std::uint8_t> rgba;  // bottom row first, as GL reads
    glm::ivec4 At(int x, int y) const {
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
};

void Save(const Pixels& px, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.w, px.h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < px.h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    &px.rgba[static_cast<std::size_t>((px.h - 1 - y) * px.w * 4)], static_cast<std::size_t>(px.w) * 4);
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

Text* Label(UiScene& ui, GameObject* parent, const std::string& name, const std::string& s, glm::vec2 pos, int size,
            glm::vec4 color, glm::vec2 box = {440, 60}) {
    auto* t = ui.Object(name, parent, pos, box)->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

TEST(GlRenderTest, APanelWithHindiAndEnglishLabelsAndAButton) {
    constexpr int W = 640, H = 400;
    GlWindow window(W, H);
    if (!window.ok()) GTEST_SKIP() << "no GL context: " << SDL_GetError();
    UiScene ui(W, H);
    auto* scaler = ui.root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 400};
    GameObject* panel = ui.Box("panel", nullptr, {0, 0}, {480, 300}, {1, 1, 1, 1});
    panel->GetComponent<Image>()->sprite = "ui/rounded";
    panel->GetComponent<Image>()->type = ImageType::Sliced;
    Label(ui, panel, "title", "नमस्ते दुनिया", {0, 90}, 36, {0.15f, 0.15f, 0.2f, 1});
    Label(ui, panel, "subtitle", "Welcome to the <b>driving test</b>", {0, 30}, 24, {0.15f, 0.15f, 0.2f, 1});
    GameObject* button = ui.Box("button", panel, {0, -80}, {220, 64}, {0.1f, 0.45f, 0.9f, 1});
    button->GetComponent<Image>()->sprite = "ui/rounded";
    button->GetComponent<Image>()->type = ImageType::Sliced;
    button->AddComponent<Button>();
    Label(ui, button, "label", "शुरू करें / Start", {0, 0}, 24, {1, 1, 1, 1}, {220, 64});

    glViewport(0, 0, W, H);
    glClearColor(0.55f, 0.78f, 0.45f, 1);  // where the 3D scene would be
    glClear(GL_COLOR_BUFFER_BIT);
    engine::ui::DrawUi(ui.world, W, H);
    Pixels px{W, H, std::vector<std::uint8_t>(static_cast<std::size_t>(W * H * 4))};
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, px.rgba.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    if (const char* dir = std::getenv("ZEN_UI_SHOT_DIR")) Save(px, std::string(dir) + "/ui_panel.bmp");

    // Outside the panel: the cleared background.
    EXPECT_EQ(px.At(10, 10), glm::ivec4(140, 199, 115, 255));
    // The panel is white; its rounded corner lets the background through.
    EXPECT_EQ(px.At(W / 2 - 200, H / 2 + 40), glm::ivec4(255, 255, 255, 255));
    EXPECT_NE(px.At(W / 2 - 239, H / 2 + 149), glm::ivec4(255, 255, 255, 255));
    // The button is blue.
    const glm::ivec4 b = px.At(W / 2 - 100, H / 2 - 80);
    EXPECT_NEAR(b.r, 26, 2);
    EXPECT_NEAR(b.g, 115, 2);
    EXPECT_NEAR(b.b, 230, 2);
    if (engine::ui::FontLibrary::FontFile(0, engine::ui::FontSlot::DevanagariRegular).empty()) return;
    // The Hindi title left dark ink on the white panel, centred on its line.
    int dark = 0, left = W, right = 0;
    for (int y = H / 2 + 70; y < H / 2 + 110; ++y)
        for (int x = W / 2 - 220; x < W / 2 + 220; ++x)
            if (px.At(x, y).r < 100) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(dark, 400);
    EXPECT_NEAR((left + right) / 2.0, W / 2.0, 12);
    // White text on the button.
    int white = 0;
    for (int y = H / 2 - 100; y < H / 2 - 60; ++y)
        for (int x = W / 2 - 100; x < W / 2 + 100; ++x)
            if (px.At(x, y).r > 200 && px.At(x, y).b > 200) ++white;
    EXPECT_GT(white, 200);
}

}  // namespace
