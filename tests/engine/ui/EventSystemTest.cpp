/*
 * Feeds injected pointer input to the event system and checks which enter, exit, down, up, click
 * and drag events reach which objects, then how Button answers them with clicks, states and tints.
 * Each test builds its own UiScene, attaches recorders, counters or listeners that write to
 * locals, injects input and compares the result. Points pass through ui.At in the same coordinates
 * as the box positions. Injected events are delivered at once, so most checks need no frame;
 * ui.world.Step is called where something must start, be re-examined, be destroyed or fade.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/tween/Tweens.h"

using namespace uitest;
using Log = std::vector<std::string>;

namespace {

// Keeps the entries that end in the given text, in order. As this is a suffix match, "drag" also
// finds "begindrag" and "enddrag", while ":drag" finds plain drags alone. An entry must be longer
// than the text, so an object name has to come before it.
Log Only(const Log& log, const std::string& event) {
    Log out;
    for (const auto& e : log)
        if (e.size() > event.size() && e.compare(e.size() - event.size(), event.size(), event) == 0) out.push_back(e);
    return out;
}

TEST(EventSystemTest, ATapIsDownUpClickOnTheSameObject) {
    UiScene ui;
    Log log;
    ui.Record(ui.Box("a"), log);
    ui.events->Tap(ui.At({0, 0}), 0);
    // Pointer 0 is a finger, which stops hovering once it lifts, so the tap ends with an exit
    // after the click.
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST(EventSystemTest, ReleasingElsewhereIsNoClick) {
    UiScene ui;
    Log log;
    ui.Record(ui.Box("a", nullptr, {-100, 0}), log);
    ui.Record(ui.Box("b", nullptr, {100, 0}), log);
    ui.events->InjectPointerDown(0, ui.At({-100, 0}));
    // The release lands on b while a holds the press. Down and up hit different objects, so
    // neither gets a click.
    ui.events->InjectPointerUp(0, ui.At({100, 0}));
    EXPECT_TRUE(Only(log, "click").empty());
    EXPECT_EQ(Only(log, "up"), (Log{"a:up"}));  // the up goes to what was pressed
}

TEST(EventSystemTest, SlidingAFingerFromOneButtonOntoAnotherExitsThenEnters) {
    // The steering buttons: holding the left one and sliding onto the right one switches.
    UiScene ui;
    Log log;
    ui.Record(ui.Box("left", nullptr, {-60, 0}), log);
    ui.Record(ui.Box("right", nullptr, {60, 0}), log);
    ui.events->InjectPointerDown(3, ui.At({-60, 0}));
    ui.events->InjectPointerMove(3, ui.At({-20, 0}));
    ui.events->InjectPointerMove(3, ui.At({40, 0}));
    ui.events->InjectPointerUp(3, ui.At({40, 0}));
    // Leaves out the down and up entries, so the comparison covers hover changes alone. The last
    // exit comes from lifting the finger, not from a move.
    const Log crossing = [&] {
        Log l;
        for (auto& e : log)
            if (e.find("enter") != std::string::npos || e.find("exit") != std::string::npos) l.push_back(e);
        return l;
    }();
    EXPECT_EQ(crossing, (Log{"left:enter", "left:exit", "right:enter", "right:exit"}));
    EXPECT_TRUE(Only(log, "click").empty());
}

TEST(EventSystemTest, EnterAndExitGoUpToTheCommonAncestorOnly) {
    UiScene ui;
    Log log;
    // The panel is 400 by 200 around the centre, so it reaches 200 to each side and 100 up and
    // down. Both children lie inside it, and the last point {300, 250} is outside.
    GameObject* panel = ui.Box("panel", nullptr, {0, 0}, {400, 200});
    ui.Record(panel, log);
    ui.Record(ui.Box("a", panel, {-100, 0}), log);
    ui.Record(ui.Box("b", panel, {100, 0}), log);
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({-100, 0}));
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({100, 0}));
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({300, 250}));
    // Enter runs from the child up to the panel. Going from a to b gives the panel no event,
    // because it is an ancestor of both; it exits only when the pointer leaves the whole group,
    // again child first.
    EXPECT_EQ(log, (Log{"a:enter", "panel:enter", "a:exit", "b:enter", "b:exit", "panel:exit"}));
}

TEST(EventSystemTest, TheMouseHoversWithoutAPressAFingerDoesNot) {
    UiScene ui;
    Log log;
    ui.Record(ui.Box("a"), log);
    ui.events->InjectPointerMove(0, ui.At({0, 0}));  // a finger that is not down
    EXPECT_TRUE(log.empty());
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({0, 0}));
    EXPECT_EQ(log, (Log{"a:enter"}));
    ui.events->InjectPointerDown(EventSystem::kMouseLeft, ui.At({0, 0}));
    ui.events->InjectPointerUp(EventSystem::kMouseLeft, ui.At({0, 0}));
    EXPECT_EQ(log.back(), "a:click");  // the mouse is still over it: no exit on release
    EXPECT_TRUE(ui.events->IsPointerOverGameObject(EventSystem::kMouseLeft));
}

TEST(EventSystemTest, DragStartsPastTheThreshold) {
    UiScene ui;
    Log log;
    ui.Record(ui.Box("knob", nullptr, {0, 0}, {300, 300}), log);
    ui.events->pixelDragThreshold = 10;
    ui.events->InjectPointerDown(0, ui.At({0, 0}));
    ui.events->InjectPointerMove(0, ui.At({6, 6}));  // 8.5 px: not yet
    // The suffix covers begindrag, drag and enddrag, so no part of a drag may have been reported
    // yet.
    EXPECT_TRUE(Only(log, "drag").empty());
    ui.events->InjectPointerMove(0, ui.At({8, 7}));  // 10.6 px
    ui.events->InjectPointerMove(0, ui.At({30, 7}));
    ui.events->InjectPointerUp(0, ui.At({30, 7}));
    EXPECT_EQ(Only(log, "begindrag"), (Log{"knob:begindrag"}));
    // Two moves lie past the threshold and two drags are expected: the move that begins the drag
    // also delivers a drag of its own.
    EXPECT_EQ(Only(log, ":drag").size(), 2u);
    EXPECT_EQ(Only(log, "enddrag"), (Log{"knob:enddrag"}));
    // The press and the drag were the same object, released over it: still a click.
    EXPECT_EQ(Only(log, "click").size(), 1u);
}

TEST(EventSystemTest, AListDragTakesThePressFromTheButtonUnderTheFinger) {
    UiScene ui;
    GameObject* view = ui.Box("view", nullptr, {0, 0}, {300, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is three times as tall as the view, which leaves room to scroll vertically.
    GameObject* content = ui.Object("content", view, {0, 0}, {300, 900});
    scroll->content = &RectTransform::Of(*content);
    scroll->horizontal = false;
    GameObject* card = ui.Box("card", content, {0, 0}, {200, 100});
    int clicks = 0;
    card->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Sits on the card beside the Button to see the up event itself. A click count of zero would
    // not show whether the card was ever told that its press had ended.
    struct UpCounter : Component, IPointerUpHandler {
        int ups = 0;
        void OnPointerUp(PointerEventData&) override { ++ups; }
    };
    auto* counter = card->AddComponent<UpCounter>();
    ui.events->InjectPointerDown(0, ui.At({0, 0}));
    // This move begins the drag at y 30. The next one reaches 40, so the content ends at 40 - 30 =
    // 10 rather than at the full 40.
    ui.events->InjectPointerMove(0, ui.At({0, 30}));
    ui.events->InjectPointerMove(0, ui.At({0, 40}));
    ui.events->InjectPointerUp(0, ui.At({0, 40}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->ups, 1);  // told once, when the drag began
    EXPECT_NEAR(scroll->contentPosition().y, 10.0f, 1e-3f);  // follows the finger from where the drag began
    // A plain tap on it still clicks.
    ui.events->Tap(RectTransform::Of(*card).ScreenBounds().center(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, EveryFingerIsItsOwnPointer) {
    UiScene ui;
    int accel = 0, brake = 0;
    // Counts presses up and down instead of setting a flag, so a missing or doubled up event
    // leaves a value other than 0. The held pointer must be set before any input arrives, since
    // both handlers write through it.
    struct Pedal : Component, IPointerDownHandler, IPointerUpHandler {
        int* held = nullptr;
        void OnPointerDown(PointerEventData&) override { ++*held; }
        void OnPointerUp(PointerEventData&) override { --*held; }
    };
    ui.Box("accel", nullptr, {200, 0})->AddComponent<Pedal>()->held = &accel;
    ui.Box("brake", nullptr, {-200, 0})->AddComponent<Pedal>()->held = &brake;
    ui.world.Step(0.016f);  // the event system starts (focus changes reach started components)
    ui.events->InjectPointerDown(0, ui.At({200, 0}));
    ui.events->InjectPointerDown(1, ui.At({-200, 0}));
    EXPECT_EQ(accel, 1);
    EXPECT_EQ(brake, 1);
    // Lifting finger 1 must release the brake alone; finger 0 still holds the accelerator.
    ui.events->InjectPointerUp(1, ui.At({-200, 0}));
    EXPECT_EQ(accel, 1);
    EXPECT_EQ(brake, 0);
    // Losing focus ends the remaining press, so no pedal stays held.
    ui.world.SetApplicationFocused(false);
    EXPECT_EQ(accel, 0);
}

TEST(EventSystemTest, ObjectsMovingUnderAStillPointerGetEnterAndExit) {
    UiScene ui;
    Log log;
    GameObject* a = ui.Box("a", nullptr, {0, 0});
    ui.Record(a, log);
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({0, 0}));
    // No pointer event follows this move. The exit has to come from the frame step, which checks
    // again what lies under the last known position.
    RectTransform::Of(*a).SetAnchoredPosition({300, 0});
    ui.world.Step(0.016f);
    EXPECT_EQ(log, (Log{"a:enter", "a:exit"}));
}

TEST(EventSystemTest, HandlersThatDestroyOrHideThingsAreSafe) {
    UiScene ui;
    GameObject* a = ui.Box("a");
    auto* button = a->AddComponent<Button>();
    // The button hides and destroys its own object in the middle of the tap, so the event system
    // must finish that tap with its pressed object gone.
    button->onClick.AddListener([&] {
        a->SetActive(false);
        engine::Destroy(a);
    });
    ui.events->Tap(ui.At({0, 0}), 0);
    ui.world.Step(0.016f);
    ui.events->Tap(ui.At({0, 0}), 0);  // nothing there any more
    ui.world.Step(0.016f);
    EXPECT_EQ(ui.world.Find("a"), nullptr);
}

TEST(ButtonTest, ClicksOnlyWhileInteractable) {
    UiScene ui;
    GameObject* g = ui.Box("b");
    auto* button = g->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_EQ(clicks, 1);
    // Taps have no effect while either the button's own flag or the group's flag is off. The count
    // therefore stays at 1 through two blocked taps and reaches 2 once both are on.
    button->SetInteractable(false);
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    button->SetInteractable(true);
    auto* group = g->AddComponent<CanvasGroup>();
    group->interactable = false;  // a group above (or on it) also disables it
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST(ButtonTest, ADisabledButtonStillCoversWhatIsBehindIt) {
    UiScene ui;
    int backClicks = 0;
    ui.Box("back", nullptr, {0, 0}, {300, 300})->AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
    // Created after the back button, so it lies on top. Being disabled stops its click but not its
    // hit, and the tap does not fall through.
    ui.Box("front")->AddComponent<Button>()->SetInteractable(false);
    ui.events->Tap(ui.At({0, 0}));
    EXPECT_EQ(backClicks, 0);
}

TEST(ButtonTest, TintFollowsTheState) {
    UiScene ui;
    GameObject* g = ui.Box("b");
    auto* button = g->AddComponent<Button>();
    // With no fade time the tint changes at once, so it can be read straight after the input
    // without stepping the world.
    button->colors.fadeDuration = 0;
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    auto* image = g->GetComponent<Image>();
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    EXPECT_FLOAT_EQ(image->tint().r, 0.9f);
    ui.events->InjectPointerDown(EventSystem::kMouseLeft, ui.At({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_FLOAT_EQ(image->tint().r, 0.5f);
    ui.events->InjectPointerUp(EventSystem::kMouseLeft, ui.At({0, 0}));
    // After the release the button is Selected rather than Highlighted, although the mouse is
    // still over it.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
}

TEST(ButtonTest, ContentBindingsRunOnClick) {
    UiScene ui;
    GameObject* panel = ui.Box("panel");
    panel->SetActive(false);
    GameObject* g = ui.Box("open", nullptr, {200, 0});
    auto* button = g->AddComponent<Button>();
    // A binding describes its call as data: target, action name and argument. Here the click must
    // end up calling SetActive with true on the hidden panel.
    engine::EventBinding b;
    b.target = panel;
    b.targetName = "panel";
    b.action = "SetActive";
    b.argument = true;
    button->onClick.bindings().push_back(b);
    ui.events->Tap(ui.At({200, 0}));
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace

namespace {

TEST(ButtonTest, StateTintsFadeOnRealTimeAndLeaveOtherColourTweensAlone) {
    UiScene ui;
    GameObject* g = ui.Box("b");
    auto* button = g->AddComponent<Button>();
    button->colors.fadeDuration = 0.1f;
    button->colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    auto* image = g->GetComponent<Image>();
    image->color = {1, 0, 0, 1};
    // This tween drives image->color and names the image as its target, while the button fades the
    // separate tint. A fade that cancelled every tween on that target would stop this one, and
    // blue would never reach 1.
    engine::tween::Tweens::To<glm::vec4>([&] { return image->color; }, [&](glm::vec4 c) { image->color = c; },
                                         glm::vec4(0, 0, 1, 1), 0.2f)
        .SetTarget(image)
        .SetEase(engine::tween::Ease::Linear);
    ui.world.SetTimeScale(0);
    ui.world.Step(0.05f);
    ui.events->InjectPointerMove(EventSystem::kMouseLeft, ui.At({0, 0}));
    ui.world.SetTimeScale(1);
    // Four steps of 0.05 s make 0.2 s, the whole colour tween and twice the 0.1 s highlight fade.
    for (int i = 0; i < 4; ++i) ui.world.Step(0.05f);
    EXPECT_NEAR(image->tint().r, 0.5f, 1e-4f);  // the highlight fade finished
    EXPECT_NEAR(image->color.b, 1.0f, 1e-4f);   // and the game's own colour tween too
}

}  // namespace
