// The settings screen's shadow button: each click steps the stored graphics setting, which a
// later start reads back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "menu/ShadowQualityButton.h"
#include "shell/settings/GraphicsSave.h"
#include "shell/save/SaveKeys.h"

namespace {

class ShadowQualityButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        GraphicsSave::ResetShared();
    }
    void TearDown() override {
        GraphicsSave::ResetShared();
        engine::PlayerPrefs::Close();
    }
};

TEST_F(ShadowQualityButtonTest, ClicksStepOffLowHighAndTheChoiceIsStored) {
    engine::World world;
    engine::GameObject* g = world.CreateObject("ShadowsButton");
    auto* button = g->AddComponent<engine::ui::Button>();
    auto* shadows = g->AddComponent<ShadowQualityButton>();
    world.Step(1.0f / 60.0f);  // Start binds the click

    GraphicsSave::Shared().SetShadowQuality("off");
    const char* expected[] = {"low", "high", "off", "low"};
    for (const char* e : expected) {
        button->onClick.Invoke();
        EXPECT_EQ(GraphicsSave::Shared().shadowQuality, e);
        EXPECT_STREQ(ShadowQualityButton::LabelKey(ShadowQualityButton::Shown()),
                     e[0] == 'l' ? "Low" : (e[0] == 'h' ? "High" : "Off"));
    }
    // The next start reads the stored choice.
    GraphicsSave::ResetShared();
    EXPECT_EQ(GraphicsSave::Shared().shadowQuality, "low");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(std::string(SaveKeys::Graphics)));
    (void)shadows;
}

// A stored value that is no quality (an old or edited store) shows the game's choice and the
// next click moves on from it, storing a valid value again.
TEST_F(ShadowQualityButtonTest, AnUnknownStoredValueFallsBackToTheGamesChoice) {
    GraphicsSave::Shared().SetShadowQuality("ultra");
    GraphicsSave::ResetShared();
    const engine::ShadowQuality shown = ShadowQualityButton::Shown();
    EXPECT_NE(engine::ParseShadowQuality(engine::ShadowQualityName(shown)), std::nullopt);
    engine::World world;
    auto* shadows = world.CreateObject("ShadowsButton")->AddComponent<ShadowQualityButton>();
    shadows->Cycle();
    EXPECT_EQ(engine::ParseShadowQuality(GraphicsSave::Shared().shadowQuality), engine::NextShadowQuality(shown));
}

}  // namespace
