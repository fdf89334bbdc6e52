/*
 * Operates scroll views, input fields, toggles and sliders through injected pointer, text and key
 * events, as a real device would. Small scenes built on UiScene place the controls around the
 * screen centre, and At turns an offset in that layout into a screen point to press. Pointer and
 * key effects are mostly checked straight after the event, while scrolling motion needs frames and
 * is stepped at 60 per second. Listeners collect what the controls report, so the tests can check
 * how often and in which order changes are announced.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace uitest;

namespace {

// A vertical list: viewport 300 high, content 1000 high, anchored at the top.
struct ListScene : UiScene {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ListScene() {
        GameObject* view = Box("view", nullptr, {0, 0}, {300, 300});
        scroll = view->AddComponent<ScrollRect>();
        // Leaves vertical scrolling only, so the tests need to look at y alone.
        scroll->horizontal = false;
        GameObject* c = Object("content", view);
        content = &RectTransform::Of(*c);
        // With the anchors on the view's top edge and the pivot on the content's own top, y = 0
        // shows the start of the list. Scrolling on raises y, up to 1000 - 300 = 700 at the end.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // The width is 0 relative to the stretched anchors, so the content is as wide as the view.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        world.Step(1 / 60.0f);
    }
    // A finger drag of `dy` pixels over `frames` frames, then release.
    void Fling(float dy, int frames) {
        glm::vec2 p = At({0, 0});
        events->InjectPointerDown(0, p);
        // These 12 px only turn the press into a drag and do not move the content: a fling of 120
        // leaves it at 120 and not at 132. They always go upwards, even when dy is negative.
        p.y += 12;  // past the threshold
        events->InjectPointerMove(0, p);
        for (int i = 0; i < frames; ++i) {
            p.y += dy / frames;
            events->InjectPointerMove(0, p);
            world.Step(1 / 60.0f);
        }
        // No frame passes between the last move and the release, so the finger does not come to
        // rest and the speed is kept.
        events->InjectPointerUp(0, p);
    }
};

TEST(ScrollRectTest, AFlingKeepsGoingAndSlowsDown) {
    ListScene ui;
    ui.Fling(120, 6);  // 120 px in 0.1 s: about 1200 px/s
    const float released = ui.scroll->contentPosition().y;
    EXPECT_NEAR(released, 120, 1e-2f);
    EXPECT_GT(ui.scroll->velocity().y, 500);
    // The first speed is taken one frame after the release, so both readings belong to free motion
    // and not to the drag.
    ui.world.Step(1 / 60.0f);
    const float v0 = ui.scroll->velocity().y;
    for (int i = 0; i < 60; ++i) ui.world.Step(1 / 60.0f);
    // One second later speed has dropped by the deceleration rate (0.135 of it is left).
    EXPECT_NEAR(ui.scroll->velocity().y / v0, std::pow(0.135f, 1.0f), 0.02f);
    // Even from 500 px/s the list coasts about 500 * 0.865 / 2 = 216 px in this second. From 1200
    // px/s it is about 519 px, which stays short of the end at 700, so the edge does not disturb
    // the ratio above.
    EXPECT_GT(ui.scroll->contentPosition().y, released + 100);
    for (int i = 0; i < 600; ++i) ui.world.Step(1 / 60.0f);
    // Decay alone would still leave a tiny speed after eleven seconds, so exactly zero means that
    // slow motion is cut off.
    EXPECT_EQ(ui.scroll->velocity().y, 0.0f);  // it comes to rest
    EXPECT_LE(ui.scroll->contentPosition().y, 700.0f + 1e-2f);  // and not past the end
}

TEST(ScrollRectTest, WithoutInertiaItStopsOnRelease) {
    ListScene ui;
    ui.scroll->inertia = false;
    ui.Fling(120, 6);
    const float released = ui.scroll->contentPosition().y;
    for (int i = 0; i < 30; ++i) ui.world.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(ui.scroll->contentPosition().y, released);
}

TEST(ScrollRectTest, ElasticPullsPastTheEdgeWithResistanceAndSpringsBack) {
    ListScene ui;
    // The list is already at its top, so this whole pull goes past the edge.
    ui.Fling(-200, 5);  // pulling the top of the list down
    const float pulled = ui.scroll->contentPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // resistance: less than the finger moved
    for (int i = 0; i < 120; ++i) ui.world.Step(1 / 60.0f);
    EXPECT_NEAR(ui.scroll->contentPosition().y, 0, 0.5f);
}

TEST(ScrollRectTest, ClampedNeverPassesTheEdges) {
    ListScene ui;
    ui.scroll->movementType = MovementType::Clamped;
    ui.Fling(-200, 5);
    // Read right after the release, so the clamp has to act during the drag and not as a later
    // correction.
    EXPECT_FLOAT_EQ(ui.scroll->contentPosition().y, 0);
    // Far more than the 700 px range, so the lower end has to stop it.
    ui.Fling(2000, 5);
    for (int i = 0; i < 120; ++i) ui.world.Step(1 / 60.0f);
    EXPECT_NEAR(ui.scroll->contentPosition().y, 700, 1e-2f);
}

TEST(ScrollRectTest, NormalizedPositionMapsTheScrollRange) {
    ListScene ui;
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    // The scale runs from 1 at the top to 0 at the end, that is 1 - y / 700.
    ui.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ui.scroll->contentPosition().y, 700, 1e-2f);
    ui.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ui.scroll->contentPosition().y, 350, 1e-2f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    glm::vec2 reported(-1);
    ui.scroll->onValueChanged.AddListener([&](glm::vec2 p) { reported = p; });
    // 70 of 700 px is a tenth of the way down, so listeners get 0.9. The -1 above lies outside the
    // range and would show that nothing was reported.
    ui.scroll->SetContentPosition({0, 70});
    ui.world.Step(1 / 60.0f);
    EXPECT_NEAR(reported.y, 0.9f, 1e-4f);
}

// Outlives the scene: the field reports its last edit while the world is torn down.
struct EndEditLog {
    std::vector<std::string> ended;
};

// The order of the bases matters: they are destroyed in reverse, so the log goes after the scene.
// The listener registered below writes to it through this.
struct FieldScene : EndEditLog, UiScene {
    InputField* field = nullptr;
    Text* label = nullptr;
    FieldScene() {
        GameObject* g = Box("field", nullptr, {0, 0}, {300, 60});
        field = g->AddComponent<InputField>();
        GameObject* t = Object("label", g, {0, 0}, {280, 50});
        label = t->AddComponent<Text>();
        field->SetTextComponent(label);
        field->onEndEdit.AddListener([this](std::string s) { ended.push_back(s); });
        // Something else to press, placed clear of the field, so that a test can take the focus
        // away.
        Box("elsewhere", nullptr, {0, 200});
    }
    void Focus() { events->Tap(At({0, 0})); }
};

TEST(InputFieldTest, ContentTypesAndLimitFilterWhatIsTyped) {
    struct Case {
        ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // Characters that do not fit are dropped one by one and the rest is kept. In "-1.2.3" the
    // first point stays and the second goes, giving "-1.23"; the comma in "1,5" is no decimal
    // point, giving "15".
    const Case cases[] = {
        {ContentType::Standard, 0, "Ravi Kumar", "Ravi Kumar"},
        {ContentType::Standard, 5, "abcdefgh", "abcde"},
        {ContentType::Standard, 3, "नमस्ते", "नमस"},  // code points, not bytes
        {ContentType::IntegerNumber, 0, "-12a3", "-123"},
        {ContentType::IntegerNumber, 0, "1-2", "12"},  // a minus only first
        {ContentType::IntegerNumber, 2, "2024", "20"},
        {ContentType::DecimalNumber, 0, "-1.2.3", "-1.23"},
        {ContentType::DecimalNumber, 0, "1,5", "15"},
        {ContentType::Alphanumeric, 0, "ab_c 1!Z", "abc1Z"},
        {ContentType::Alphanumeric, 0, "नमस्ते", ""},
        {ContentType::Standard, 0, "tab\there", "tabhere"},  // control characters never go in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new scene for each case, so no text, focus or limit carries over.
        FieldScene ui;
        ui.field->contentType = c.type;
        ui.field->characterLimit = c.limit;
        ui.Focus();
        ASSERT_TRUE(ui.field->isFocused());
        ui.events->InjectText(c.typed);
        EXPECT_EQ(ui.field->text(), c.expected);
        EXPECT_EQ(ui.label->text, c.expected);
        // Setting the text from code applies the same rules.
        ui.field->SetText(c.typed);
        // The text is replaced and not appended to, so the result equals the typed one.
        EXPECT_EQ(ui.field->text(), c.expected);
    }
}

TEST(InputFieldTest, FocusEndsWithOnEndEditWhenSomethingElseIsPressed) {
    FieldScene ui;
    std::vector<std::string> changes;
    ui.field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    ui.events->InjectText("ignored");  // not focused yet
    EXPECT_EQ(ui.field->text(), "");
    ui.Focus();
    EXPECT_EQ(ui.events->focusedInputField(), ui.field);
    ui.events->InjectText("ab");
    ui.events->InjectText("c");
    ui.events->InjectKey(UiKey::Backspace);
    // One report for each injected piece of text, not for each character, and none for the text
    // sent before the field had focus.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
    ui.events->Tap(ui.At({0, 200}));
    EXPECT_FALSE(ui.field->isFocused());
    EXPECT_EQ(ui.events->focusedInputField(), nullptr);
    EXPECT_EQ(ui.ended, (std::vector<std::string>{"ab"}));
}

TEST(InputFieldTest, EnterEndsEditEscapeRestores) {
    FieldScene ui;
    ui.field->SetText("42");
    ui.Focus();
    // Focusing puts the caret behind the existing text, so the 7 is appended to 42.
    ui.events->InjectText("7");
    ui.events->InjectKey(UiKey::Enter);
    EXPECT_FALSE(ui.field->isFocused());
    EXPECT_EQ(ui.ended, (std::vector<std::string>{"427"}));
    ui.Focus();
    ui.events->InjectText("99");
    ui.events->InjectKey(UiKey::Escape);
    // Escape goes back to the text the field had when this focus began, 427, and not to the 42 set
    // from code earlier.
    EXPECT_EQ(ui.field->text(), "427");
    EXPECT_EQ(ui.ended.back(), "427");
}

TEST(InputFieldTest, CaretMovesAndEditsInPlace) {
    FieldScene ui;
    ui.field->SetText("acd");
    ui.Focus();
    EXPECT_EQ(ui.field->caretPosition(), 3u);
    ui.events->InjectKey(UiKey::Home);
    // The caret is now behind the a. Typing b gives "abcd" with the caret behind the b, so Delete
    // removes the c and leaves "abd"; Backspace at the end then removes the d.
    ui.events->InjectKey(UiKey::Right);
    ui.events->InjectText("b");
    EXPECT_EQ(ui.field->text(), "abcd");
    ui.events->InjectKey(UiKey::Delete);
    EXPECT_EQ(ui.field->text(), "abd");
    ui.events->InjectKey(UiKey::End);
    ui.events->InjectKey(UiKey::Backspace);
    EXPECT_EQ(ui.field->text(), "ab");
}

TEST(InputFieldTest, NumberFieldsAskForTheNumberPad) {
    FieldScene ui;
    EXPECT_FALSE(ui.field->numberPadHint());
    // Either the content type or the keyboard type is enough for the hint, and a change shows at
    // once without a frame.
    ui.field->contentType = ContentType::IntegerNumber;
    EXPECT_TRUE(ui.field->numberPadHint());
    ui.field->contentType = ContentType::Standard;
    ui.field->keyboardType = KeyboardType::NumberPad;
    EXPECT_TRUE(ui.field->numberPadHint());
}

TEST(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    FieldScene ui;
    ui.field->SetInteractable(false);
    ui.Focus();
    EXPECT_FALSE(ui.field->isFocused());
    ui.events->InjectText("x");
    EXPECT_EQ(ui.field->text(), "");
}

TEST(ToggleTest, AGroupKeepsExactlyOneOn) {
    UiScene ui;
    GameObject* groupObject = ui.Object("group");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x = -120, 0 and 120, so the taps at 120 below hit the third
        // one.
        GameObject* g = ui.Box("t" + std::to_string(i), groupObject, {i * 120.0f - 120, 0});
        t[i] = g->AddComponent<Toggle>();
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
    }
    ui.world.Step(0.016f);  // the group starts: the first toggle goes on
    EXPECT_TRUE(t[0]->isOn());
    ui.events->Tap(ui.At({120, 0}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    ui.events->Tap(ui.At({120, 0}));  // the one on cannot be switched off
    EXPECT_TRUE(t[2]->isOn());
    // The old toggle reports off before the new one reports on. The refused second tap reports
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"0on", "0off", "2on"}));
    group->allowSwitchOff = true;
    ui.events->Tap(ui.At({120, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(ToggleTest, ACheckMarkShowsTheState) {
    UiScene ui;
    GameObject* g = ui.Box("toggle");
    auto* toggle = g->AddComponent<Toggle>();
    toggle->graphic = ui.Box("check", g, {0, 0}, {20, 20})->GetComponent<Image>();
    toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 1.0f);
    // The check lies over the toggle at this point, yet the press still reaches the toggle.
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->graphic->tint().a, 0.0f);
}

TEST(SliderTest, PressingAndDraggingSetTheValue) {
    UiScene ui;
    GameObject* g = ui.Box("slider", nullptr, {0, 0}, {400, 40});
    auto* slider = g->AddComponent<Slider>();
    GameObject* fillArea = ui.Object("fillArea", g);
    RectTransform::Of(*fillArea).StretchToParent();
    GameObject* fill = ui.Box("fill", fillArea);
    slider->fillRect = &RectTransform::Of(*fill);
    // With no extra size, the fill is exactly as wide as its anchors make it: 75 % of the 400 px
    // slider is 300 px.
    RectTransform::Of(*fill).SetSizeDelta({0, 0});
    slider->SetRange(0, 100);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans -200 to 200 around the centre, so 100 is (100 + 200) / 400 = 0.75 of the
    // range.
    ui.events->InjectPointerDown(0, ui.At({100, 0}));  // three quarters along
    EXPECT_NEAR(slider->value(), 75, 1e-3f);
    EXPECT_NEAR(RectTransform::Of(*fill).ScreenBounds().width, 300, 1e-2f);
    ui.events->InjectPointerMove(0, ui.At({-100, 0}));  // the slider ignores the drag threshold
    ui.events->InjectPointerMove(0, ui.At({-500, 0}));  // past the end: clamped
    ui.events->InjectPointerUp(0, ui.At({-500, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The reports are 75, 25 and 0. The release at the same place changes nothing and adds none.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], 25, 1e-3f);
    slider->SetWholeNumbers(true);
    slider->SetValue(33.6f);
    EXPECT_FLOAT_EQ(slider->value(), 34);
    slider->SetValueWithoutNotify(10);
    // Only SetValue added a report; switching to whole numbers left the value at 0, and
    // SetValueWithoutNotify stays silent.
    EXPECT_EQ(values.size(), 4u);
}

}  // namespace
