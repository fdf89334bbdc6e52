// A panel with a text field slides clear of the on-screen keyboard and back, on real time, and
// ends exactly on its targets; an inactive one stays put.
#include <gtest/gtest.h>

#include "shell/panels/PanelSlideOnTextFieldFocus.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/CoreUiFixture.h"

namespace {

class PanelSlideTest : public coretest::CoreUiFixture {
protected:
    void SetUp() override {
        CoreUiFixture::SetUp();
        panel = ui->Box("AgePanel", nullptr, {0, -100}, {600, 300});
        field = ui->Object("AgeField", panel, {0, 0}, {300, 60})->AddComponent<engine::ui::InputField>();
        slide = panel->AddComponent<PanelSlideOnTextFieldFocus>();
        slide->finalPosition = {0, 180};
        slide->animationTime = 0.25f;
        slide->InputField = field;
        Step();
    }
    glm::vec2 At() const { return engine::ui::RectTransform::Of(*panel).anchoredPosition(); }

    engine::GameObject* panel = nullptr;
    engine::ui::InputField* field = nullptr;
    PanelSlideOnTextFieldFocus* slide = nullptr;
};

TEST_F(PanelSlideTest, SlidesUpWithTheKeyboardAndBackWithoutIt) {
    EXPECT_EQ(slide->initialPosition, glm::vec2(0, -100));
    world().SetApplicationFocused(false);  // no field focused: the keyboard is down
    Step(30);
    EXPECT_EQ(At(), glm::vec2(0, -100));

    field->ActivateInputField();
    Step();
    ASSERT_TRUE(slide->KeyboardVisible());
    world().SetTimeScale(0.0f);  // a paused game: the slide runs on real time
    world().SetApplicationFocused(false);
    Step(5);
    EXPECT_GT(At().y, -100.0f);
    EXPECT_LT(At().y, 180.0f) << "still on its way";
    Step(20);
    EXPECT_EQ(At(), glm::vec2(0, 180)) << "ends exactly on the target";

    world().SetApplicationFocused(true);  // the keyboard is still up: stays
    Step(20);
    EXPECT_EQ(At(), glm::vec2(0, 180));
    field->DeactivateInputField();
    Step();
    world().SetApplicationFocused(true);
    Step(20);
    EXPECT_EQ(At(), glm::vec2(0, -100));
}

TEST_F(PanelSlideTest, AnInactivePanelDoesNotMove) {
    field->ActivateInputField();
    Step();
    slide->SetEnabled(false);
    world().SetApplicationFocused(false);
    Step(20);
    EXPECT_EQ(At(), glm::vec2(0, -100));
}

}  // namespace
