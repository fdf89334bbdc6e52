// The splash screen's line and bar, the tab switcher and the menus' icons.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "menu/MenuController.h"
#include "menu/MenuIcons.h"
#include "menu/MenuPanel.h"
#include "menu/SplashController.h"
#include "tests/menu/MenuFixture.h"

namespace {

// The splash gets its text field, bar and listener inside one batch, so all its references are set
// before the batch ends. The tests then count frames of 1/60 s against its timing.
class SplashTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        world->BeginBatch();
        copyright = world->CreateObject("Copyright")->AddComponent<engine::ui::Text>();
        bar = world->CreateObject("Bar")->AddComponent<engine::ui::Image>();
        // Neither empty nor full, so a splash that went on from the authored value would read
        // about 0.62 after one frame instead of 1/60.
        bar->fillAmount = 0.6f;
        splash = world->CreateObject("Splash")->AddComponent<SplashController>();
        splash->CompanyName = "Kelmo Games";
        splash->CopyrightTextField = copyright;
        splash->LoadingBar = bar;
        splash->onSplashAnimationComplete.AddListener([this] { ++completions; });
        world->EndBatch();
    }
    engine::ui::Text* copyright = nullptr;
    engine::ui::Image* bar = nullptr;
    SplashController* splash = nullptr;
    int completions = 0;
};

TEST_F(SplashTest, TheCopyrightLineNamesTheYearAndTheCompany) {
    // The year is a parameter, so the format can be checked for a fixed year whatever the clock
    // says.
    EXPECT_EQ(SplashController::CopyrightText(2031, "Kelmo Games"), "© 2031 Kelmo Games");
    Step();
    // The expected text is built from the same CurrentYear() the splash uses, so the check holds
    // in any year.
    EXPECT_EQ(copyright->text, "© " + std::to_string(SplashController::CurrentYear()) + " Kelmo Games");
    EXPECT_GE(SplashController::CurrentYear(), 2024);
    EXPECT_EQ(world->targetFrameRate, 60);
}

TEST_F(SplashTest, TheBarFillsInOneSecondAndTheSplashEndsAfterTwo) {
    Step();
    EXPECT_NEAR(bar->fillAmount, 1.0f / 60.0f, 1e-4f) << "from empty, not from the authored fill";
    // 30 more frames make 31 in all, and 31/60 is the 0.5 + 1/60 expected below.
    StepSeconds(0.5f);
    EXPECT_NEAR(bar->fillAmount, 0.5f + 1.0f / 60.0f, 1e-3f);
    // 36 more frames make 67, or about 1.12 s, which is past the second the bar needs; the fill
    // has to stop at 1.
    StepSeconds(0.6f);
    EXPECT_EQ(bar->fillAmount, 1.0f) << "full after one second, and stays full";
    // 67 frames have run, so 53 more bring the count to 120. The comparison with 2 s is strict, so
    // the splash ends in frame 121.
    Step(60 * 2 - 67);  // 2 s exactly: not yet more than 2 s
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(splash->enabled());
    // Another second of frames shows that the disabled splash does not raise its event again.
    Step(60);
    EXPECT_EQ(completions, 1) << "raised once";
}

// Three panels, each with a tab button on an object of its own, and one controller that switches
// between them. Panel and controller events go into one shared log, so a test can check their
// order across objects.
class TabsTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        world->BeginBatch();
        for (const char* name : {"Cars", "Colours", "Bikes"}) {
            engine::GameObject* tab = world->CreateObject(std::string(name) + "Tab");
            auto* look = tab->AddComponent<engine::ui::Image>();
            auto* button = tab->AddComponent<engine::ui::Button>();
            button->targetGraphic = look;
            auto* panel = world->CreateObject(name)->AddComponent<MenuPanel>();
            panel->buttonView = button;
            // The listeners keep their own copy of the name, as they run long after the loop
            // variable is gone.
            const std::string n = name;
            panel->onPanelActivate.AddListener([this, n] { log.push_back(n + " on"); });
            panel->onPanelDeactivate.AddListener([this, n] { log.push_back(n + " off"); });
            panels.push_back(panel);
        }
        controller = world->CreateObject("Tabs")->AddComponent<MenuController>();
        // The middle panel, so a controller that simply opened the first or last one would fail.
        controller->defaultPanel = panels[1];
        for (MenuPanel* p : panels) controller->panels.emplace_back(p);
        controller->onPanelActivate.AddListener([this] { log.push_back("switch"); });
        world->EndBatch();
        // In this first frame the controller opens the default panel and hides the other two.
        Step();
    }
    std::vector<MenuPanel*> panels;
    MenuController* controller = nullptr;
    std::vector<std::string> log;
};

TEST_F(TabsTest, TheDefaultPanelStartsAloneWithItsButtonSelected) {
    EXPECT_EQ(controller->currentPanel(), panels[1]);
    EXPECT_FALSE(panels[0]->gameObject().activeSelf());
    EXPECT_TRUE(panels[1]->gameObject().activeSelf());
    EXPECT_FALSE(panels[2]->gameObject().activeSelf());
    EXPECT_TRUE(panels[1]->buttonSelected());
    EXPECT_EQ(panels[1]->buttonView->targetGraphic->color, panels[1]->selectedColor);
    EXPECT_EQ(panels[0]->buttonView->targetGraphic->color, panels[0]->normalColor);
}

TEST_F(TabsTest, ActivatingATabSwitchesInOrder) {
    controller->ActivatePanel(panels[2]);
    // The whole log is compared without being cleared first, so it also shows that opening the
    // default panel at the start raised none of these events. In a switch the controller speaks
    // first, then the old panel closes, then the new one opens.
    EXPECT_EQ(log, (std::vector<std::string>{"switch", "Colours off", "Bikes on"}));
    EXPECT_EQ(controller->currentPanel(), panels[2]);
    EXPECT_FALSE(panels[1]->gameObject().activeSelf());
    EXPECT_TRUE(panels[2]->gameObject().activeSelf());
    EXPECT_FALSE(panels[1]->buttonSelected());
    EXPECT_TRUE(panels[2]->buttonSelected());
}

TEST_F(TabsTest, ClickingAHiddenPanelsButtonOpensIt) {
    // The panel's own object is inactive at this point, so its button must have been bound to the
    // controller even though the panel is hidden. The test itself adds no click listener.
    panels[0]->buttonView->Press();
    EXPECT_EQ(controller->currentPanel(), panels[0]);
    EXPECT_TRUE(panels[0]->gameObject().activeSelf());
    EXPECT_EQ(panels[0]->buttonView->targetGraphic->color, panels[0]->selectedColor);
}

}  // namespace

namespace {

// The menus' icons: the struck-through "off" pictures keep the base icon away from the bar.
class MenuIconsTest : public menutest::MenuFixture {};

TEST_F(MenuIconsTest, AnOffIconIsItsBaseStruckThroughWithAClearGap) {
    ASSERT_TRUE(MenuIcons::Register());
    for (const char* id :
         {MenuIcons::kPlay, MenuIcons::kSettings, MenuIcons::kMusicOff, MenuIcons::kSoundOff})
        EXPECT_NE(engine::ui::SpriteRegistry::Find(id), nullptr) << id;

    // A base that is opaque everywhere shows exactly where the bar and its gap go.
    const int n = 128;
    // 128 * 128 pixels of 4 bytes, all 255: a fully opaque white square, so a clear pixel in the
    // result can only come from the gap.
    engine::ui::SpriteRegistry::Register("test/solid", n, n, std::vector<std::uint8_t>(n * n * 4, 255));
    ASSERT_TRUE(MenuIcons::RegisterStruckThrough("test/solid", "test/solid-off"));
    const auto off = engine::ui::SpriteRegistry::Find("test/solid-off");
    ASSERT_NE(off, nullptr);
    ASSERT_EQ(off->width, n);
    // Four bytes per pixel, row by row, with alpha last: pixel (64, 64) has its alpha at (64 * 128
    // + 64) * 4 + 3 = 33027.
    auto alpha = [&](int x, int y) { return off->rgba[(static_cast<std::size_t>(y) * n + x) * 4 + 3]; };
    EXPECT_EQ(alpha(64, 64), 255) << "on the bar";
    // The bar lies along the diagonal x = y. This point is 9 right of and 9 above the centre,
    // about 12.7 pixels from that line, while (5, 5) is on the line but past the bar's end.
    EXPECT_EQ(alpha(73, 55), 0) << "in the gap beside the bar";
    EXPECT_EQ(alpha(100, 20), 255) << "the base away from the bar";
    EXPECT_EQ(alpha(5, 5), 255) << "beyond the bar's end";

    // A missing base is reported and refused, not turned into an icon that shows a bar alone.
    EXPECT_FALSE(MenuIcons::RegisterStruckThrough("test/none", "test/none-off"));
    EXPECT_EQ(Count(engine::LogLevel::Error, "the icon 'test/none' is missing"), 1);
}

}  // namespace
