// Actions: phases, composites, processors, conflict resolution, schemes, users, interactions.
#include "tests/engine/input/InputFixture.h"

#include "engine/input/InputActionMap.h"
#include "engine/input/InputUser.h"

using namespace engine::input;
using Lines = std::vector<std::string>;

namespace {

// Base for tests that need one action and a record of its phases. Tests with several actions or
// tables build their own and leave these members alone.
class InputActions : public InputFixture {
protected:
    // The JSON must name its action "Act", since that is what is looked up. The log is attached
    // before enabling so that phases raised from the first update on are recorded. The returned
    // reference points into the asset held by this fixture, so a second Load in the same test
    // would leave the first reference dangling.
    InputAction& Load(const std::string& actionJson) {
        asset = OneAction(actionJson);
        InputAction* a = asset->FindAction("Act");
        EXPECT_NE(a, nullptr);
        log.Watch(*a);
        asset->Enable();
        return *a;
    }
    // Keeps the loaded table, and with it the action returned by Load, alive for the length of the
    // test.
    std::shared_ptr<InputActionAsset> asset;
    PhaseLog log;
};

TEST_F(InputActions, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& a =
        Load(R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]})js");
    // A frame without input must raise nothing, so the lines checked next come from the key press
    // alone.
    Frame();
    EXPECT_TRUE(log.Take().empty());
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    // A key jumps from 0 to 1, so both phases fall in the same update, Started first.
    EXPECT_EQ(log.Take(), (Lines{"Started 1", "Performed 1"}));
    EXPECT_TRUE(a.IsPressed());
    EXPECT_TRUE(a.WasPressedThisFrame());
    EXPECT_TRUE(a.WasPerformedThisFrame());
    EXPECT_EQ(a.phase(), InputActionPhase::Performed);
    Frame(3);
    EXPECT_TRUE(log.Take().empty()) << "holding raises nothing more";
    // The pressed flag covers a single frame and has lapsed by now, although the button is still
    // held.
    EXPECT_FALSE(a.WasPressedThisFrame());
    keyboard->SetKey(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"Canceled 0"}));
    EXPECT_TRUE(a.WasReleasedThisFrame());
    // Canceled is raised as an event, but the phase does not stay there: the action returns to
    // Waiting, ready for the next press.
    EXPECT_EQ(a.phase(), InputActionPhase::Waiting);
}

TEST_F(InputActions, AnalogButtonPerformsAtThePressPointAndAgainAfterLettingGo) {
    InputAction& a =
        Load(R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Gamepad>/rightTrigger"}]})js");
    // The steps depend on each other, as every row starts from the state the previous one left.
    // 0.2 is enough to start but not to perform. 0.9 adds nothing because the action has already
    // performed. 0.3 lifts the pressed state without a Canceled, so that 0.55 can perform again
    // without a new Started. Only the return to 0 cancels.
    struct Step {
        float trigger;
        Lines phases;
        bool pressed;
    } steps[] = {
        {0.2f, {"Started 0.2"}, false},
        {0.6f, {"Performed 0.6"}, true},
        {0.9f, {}, true},
        {0.3f, {}, false},  // below the release point (0.375): released, still started
        {0.55f, {"Performed 0.55"}, true},
        {0.f, {"Canceled 0"}, false},
    };
    for (const Step& s : steps) {
        pad->SetAxis(GamepadAxis::RightTrigger, s.trigger);
        Frame();
        EXPECT_EQ(log.Take(), s.phases) << s.trigger;
        EXPECT_EQ(a.IsPressed(), s.pressed) << s.trigger;
    }
}

TEST_F(InputActions, ValueStartsPerformsOnEveryChangeAndCancelsAtRest) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Axis",
                              "bindings": [{"path": "<Gamepad>/leftTrigger"}]})js");
    // The repeated 0.25 raises nothing, which shows that a Value action reports changes and not
    // frames. After the Canceled at 0 the next value begins a new cycle with its own Started.
    struct Step {
        float trigger;
        Lines phases;
    } steps[] = {
        {0.25f, {"Started 0.25", "Performed 0.25"}},
        {0.25f, {}},
        {0.75f, {"Performed 0.75"}},
        {0.f, {"Canceled 0"}},
        {0.5f, {"Started 0.5", "Performed 0.5"}},
    };
    for (const Step& s : steps) {
        pad->SetAxis(GamepadAxis::LeftTrigger, s.trigger);
        Frame();
        EXPECT_EQ(log.Take(), s.phases) << s.trigger;
        EXPECT_FLOAT_EQ(a.ReadValue<float>(), s.trigger);
    }
}

TEST_F(InputActions, ValueHeldWhenEnabledStartsAtOnceButAHeldButtonWaitsForRelease) {
    pad->SetAxis(GamepadAxis::LeftTrigger, 0.5f);
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    // Both controls are already held in a completed frame before the table exists, so enabling it
    // meets old input and not a fresh change.
    Frame();
    asset = Table(R"js({"maps": [{"name": "M", "actions": [
        {"name": "V", "type": "Value", "controlType": "Axis", "bindings": [{"path": "<Gamepad>/leftTrigger"}]},
        {"name": "B", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]}]}]})js");
    // Each action gets its own log, because the lines do not say which action raised them.
    PhaseLog v, b;
    v.Watch(*asset->FindAction("V"));
    b.Watch(*asset->FindAction("B"));
    asset->Enable();
    Frame();
    EXPECT_EQ(v.Take(), (Lines{"Started 0.5", "Performed 0.5"}));
    EXPECT_TRUE(b.Take().empty()) << "a button held since before enabling does not fire";
    keyboard->SetKey(SDL_SCANCODE_SPACE, false);
    // The release needs a frame of its own: the button has to be seen up before the next press can
    // count.
    Frame();
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(b.Take(), (Lines{"Started 1", "Performed 1"}));
}

TEST_F(InputActions, DisablingCancelsWhatIsHeldAndStopsUpdates) {
    InputAction& a =
        Load(R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]})js");
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    // Throws away the Started and Performed lines so that the next check sees only what Disable
    // raises.
    log.Take();
    asset->Disable();
    // No Frame comes in between: Disable itself raises the Canceled, before it returns.
    EXPECT_EQ(log.Take(), (Lines{"Canceled 0"}));
    EXPECT_EQ(a.phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(a.IsPressed());
    keyboard->SetKey(SDL_SCANCODE_SPACE, false);
    Frame();
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(log.Take().empty());
    // The count is static and not tied to this asset, so a map left enabled elsewhere would also
    // fail here.
    EXPECT_EQ(InputActionMap::EnabledMapCount(), 0u);
    // The key is still down from the press made while the action was disabled.
    asset->Enable();
    Frame();
    EXPECT_TRUE(log.Take().empty()) << "held across the re-enable: waits for a new press";
}

TEST_F(InputActions, OneDimensionalCompositeFromTwoKeys) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [
        {"composite": "1DAxis", "parts": [{"part": "negative", "path": "<Keyboard>/a"},
                                          {"part": "positive", "path": "<Keyboard>/d"}]}]})js");
    // The steps run in order, passing from one key to both, to the other and to none, so the
    // composite is also tested on the changes between them.
    struct Step {
        bool left, right;
        float value;
    } steps[] = {{true, false, -1.f}, {true, true, 0.f}, {false, true, 1.f}, {false, false, 0.f}};
    for (const Step& s : steps) {
        keyboard->SetKey(SDL_SCANCODE_A, s.left);
        keyboard->SetKey(SDL_SCANCODE_D, s.right);
        Frame();
        EXPECT_FLOAT_EQ(a.ReadValue<float>(), s.value) << s.left << s.right;
    }
    // The log is read once for all four steps. When the second key joins, the value drops to 0 and
    // the action cancels; letting go of the first then counts as a new start at 1.
    EXPECT_EQ(log.Take(),
              (Lines{"Started -1", "Performed -1", "Canceled 0", "Started 1", "Performed 1", "Canceled 0"}))
        << "both sides held: neither wins, the action rests";
}

// Checks the options against a fixed set of held keys. With both sides held, whichSideWins=1 gives
// the positive side and 2 the negative one. With a range of 0 to 10 the rest value is the middle,
// 5, and not 0. A 2DVector shortens the diagonal (1,1) to about 0.7071 per axis, while mode=1
// leaves it at (1,1). Up and down together cancel to 0.
TEST_F(InputActions, CompositeParameters) {
    struct Case {
        const char* composite;
        bool up, down, left, right;
        float x, y;
    } cases[] = {
        {"1DAxis(whichSideWins=1)", false, false, true, true, 1.f, 0.f},
        {"1DAxis(whichSideWins=2)", false, false, true, true, -1.f, 0.f},
        {"1DAxis(minValue=0,maxValue=10)", false, false, false, true, 10.f, 0.f},
        {"1DAxis(minValue=0,maxValue=10)", false, false, false, false, 5.f, 0.f},
        {"2DVector", true, false, false, true, 0.70710677f, 0.70710677f},
        {"2DVector(mode=1)", true, false, false, true, 1.f, 1.f},
        {"2DVector", true, true, false, false, 0.f, 0.f},
        {"Dpad", false, true, true, false, -0.70710677f, -0.70710677f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        // True when the text starts with "1D". It picks the part list, because a one-dimensional
        // composite takes negative and positive where the others take four directions.
        const bool is1D = std::string(c.composite).find("1D") == 0;
        const std::string parts =
            is1D ? R"js([{"part": "negative", "path": "<Keyboard>/a"},
                                            {"part": "positive", "path": "<Keyboard>/d"}])js"
                 : R"js([{"part": "up", "path": "<Keyboard>/w"}, {"part": "down", "path": "<Keyboard>/s"},
                                            {"part": "left", "path": "<Keyboard>/a"}, {"part": "right", "path": "<Keyboard>/d"}])js";
        // The composite text goes between the quotes that close the first raw string and open the
        // second, so it must not contain a quote itself.
        auto t =
            OneAction(std::string(R"js({"name": "Act", "type": "Value", "bindings": [{"composite": ")js") +
                      c.composite + R"js(", "parts": )js" + parts + "}]}");
        InputAction* a = t->FindAction("Act");
        t->Enable();
        // All four keys are set in every case, held or not, so nothing carries over and no release
        // is needed between cases.
        keyboard->SetKey(SDL_SCANCODE_W, c.up);
        keyboard->SetKey(SDL_SCANCODE_S, c.down);
        keyboard->SetKey(SDL_SCANCODE_A, c.left);
        keyboard->SetKey(SDL_SCANCODE_D, c.right);
        Frame();
        // Reading a one-dimensional action as a vector puts its value in x and 0 in y, which lets
        // both kinds share the same two checks.
        const glm::vec2 v = a->ReadValue<glm::vec2>();
        EXPECT_NEAR(v.x, c.x, 1e-5);
        EXPECT_NEAR(v.y, c.y, 1e-5);
        // Each case makes its own table, and the old one is disabled so that just one listens to
        // the keys at a time.
        t->Disable();
    }
}

TEST_F(InputActions, ProcessorsTransformTheBindingValue) {
    // Processors run from left to right: 0.5 scaled by 4 is 2, then clamped to 1.5, where clamping
    // first would give 2. normalize(min=0.2,max=0.6) maps 0.4 to 0.2/0.4 = 0.5. With zero=0.5 the
    // range 0 to 1 becomes -1 to 1, so 0.25 gives -0.5. The dead zone turns 0.1 into 0 because it
    // is below min, and 0.5 into (0.5-0.2)/0.6 = 0.5.
    struct Case {
        const char* processors;
        float trigger;
        float expected;
    } cases[] = {
        {"scale(factor=2)", 0.25f, 0.5f},
        {"invert", 0.25f, -0.25f},
        {"scale(factor=4);clamp(min=0,max=1.5)", 0.5f, 1.5f},
        {"normalize(min=0.2,max=0.6)", 0.4f, 0.5f},
        {"normalize(min=0,max=1,zero=0.5)", 0.25f, -0.5f},
        {"axisDeadzone(min=0.2,max=0.8)", 0.1f, 0.f},
        {"axisDeadzone(min=0.2,max=0.8)", 0.5f, 0.5f},
        {"invert;scale(factor=3)", 0.5f, -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.processors);
        auto t =
            OneAction(std::string(R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [
            {"path": "<Gamepad>/leftTrigger", "processors": ")js") +
                      c.processors + R"js("}]})js");
        t->Enable();
        // The trigger is not reset between cases; each one sets its own value before the frame
        // that is checked.
        pad->SetAxis(GamepadAxis::LeftTrigger, c.trigger);
        Frame();
        EXPECT_NEAR(t->FindAction("Act")->ReadValue<float>(), c.expected, 1e-5);
        t->Disable();
    }
}

TEST_F(InputActions, VectorProcessors) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Vector2", "bindings": [
        {"path": "<Mouse>/delta", "processors": "scaleVector2(x=0.5,y=2);invertVector2(invertX=false)"}]})js");
    mouse->Move({4, 3});
    Frame();
    // The scale gives (4×0.5, 3×2) = (2,6). The inversion then flips y alone, since invertX is
    // false, which leaves (2,-6).
    EXPECT_EQ(a.ReadValue<glm::vec2>(), glm::vec2(2, -6));
    EXPECT_FLOAT_EQ(a.ReadValue<float>(), 2.f) << "float reads the first component";
}

TEST_F(InputActions, StrongestBindingWinsAndTiesKeepTheOneInControl) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [
        {"path": "<Gamepad>/leftTrigger"}, {"path": "<Gamepad>/rightTrigger"}, {"path": "<Keyboard>/w"}]})js");
    pad->SetAxis(GamepadAxis::LeftTrigger, 0.4f);
    pad->SetAxis(GamepadAxis::RightTrigger, 0.6f);
    Frame();
    // The stronger of the two triggers is taken; they are not added up to 1.
    EXPECT_FLOAT_EQ(a.ReadValue<float>(), 0.6f);
    EXPECT_EQ(a.activeDevice(), pad);
    keyboard->SetKey(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_FLOAT_EQ(a.ReadValue<float>(), 1.f);
    EXPECT_EQ(a.activeDevice(), keyboard);
    // Brings the trigger level with the key at 1, so strength no longer decides between them.
    pad->SetAxis(GamepadAxis::RightTrigger, 1.f);
    Frame();
    EXPECT_EQ(a.activeDevice(), keyboard) << "a tie leaves the keyboard in control";
    keyboard->SetKey(SDL_SCANCODE_W, false);
    Frame();
    // The value stays at 1, but the keyboard has let go, so control passes to the trigger that was
    // waiting at the same strength.
    EXPECT_EQ(a.activeDevice(), pad);
    EXPECT_FLOAT_EQ(a.ReadValue<float>(), 1.f);
}

TEST_F(InputActions, BindingMaskSelectsTheSchemesBindings) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [
        {"path": "<Keyboard>/w", "groups": "Keyboard"},
        {"path": "<Gamepad>/rightTrigger", "groups": "Gamepad"},
        {"path": "<Gamepad>/leftStick/x", "groups": ["Keyboard", "Gamepad"]},
        {"path": "<Keyboard>/alt"}]})js");
    // One control is driven per case. SDL_SCANCODE_UNKNOWN and GamepadAxis::Count mark the unused
    // one, and the loop skips them.
    struct Case {
        const char* mask;  // nullptr: no mask
        SDL_Scancode key;
        GamepadAxis axis;
        float expected;
    } cases[] = {
        {"Gamepad", SDL_SCANCODE_W, GamepadAxis::Count, 0.f},
        {"Gamepad", SDL_SCANCODE_UNKNOWN, GamepadAxis::RightTrigger, 1.f},
        {"Keyboard", SDL_SCANCODE_W, GamepadAxis::Count, 1.f},
        {"Keyboard", SDL_SCANCODE_UNKNOWN, GamepadAxis::RightTrigger, 0.f},
        {"Keyboard", SDL_SCANCODE_UNKNOWN, GamepadAxis::LeftX, 1.f},  // in both groups
        {"Gamepad", SDL_SCANCODE_RALT, GamepadAxis::Count, 1.f},      // in no group: in every scheme
        {nullptr, SDL_SCANCODE_UNKNOWN, GamepadAxis::RightTrigger, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask ? c.mask : "(none)") + " " + std::to_string(c.key) + " " +
                     std::to_string(static_cast<int>(c.axis)));
        // A null mask has to become nullopt, because a std::string must not be built from a null
        // pointer. The mask changes while the table stays enabled, so it must take effect by the
        // next frame.
        asset->SetBindingMask(c.mask ? std::optional<std::string>(c.mask) : std::nullopt);
        if (c.key != SDL_SCANCODE_UNKNOWN) keyboard->SetKey(c.key, true);
        if (c.axis != GamepadAxis::Count) pad->SetAxis(c.axis, 1.f);
        Frame();
        EXPECT_FLOAT_EQ(a.ReadValue<float>(), c.expected);
        // Both devices are cleared and given a frame so that the action is at rest before the mask
        // changes again.
        keyboard->ReleaseAll();
        pad->ReleaseAll();
        Frame();
    }
}

TEST_F(InputActions, UsersHearOnlyTheirPairedDevices) {
    // A second pad is needed to show that two tables with the same binding can be kept apart by
    // device. The input system owns it, and it is removed further down.
    Gamepad* pad2 = input.AddDevice<Gamepad>("Pad two");
    auto one = OneAction(
        R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Gamepad>/buttonSouth"}]})js");
    auto two = OneAction(
        R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Gamepad>/buttonSouth"}]})js");
    InputUser u1 = InputUser::PerformPairingWithDevice(*pad);
    InputUser u2 = InputUser::PerformPairingWithDevice(*pad2);
    ASSERT_TRUE(u1.valid());
    ASSERT_TRUE(u2.valid());
    EXPECT_FALSE(u1 == u2);
    // This ties each table to its user's devices. Without it both actions would answer to either
    // pad.
    u1.AssociateActions(one);
    u2.AssociateActions(two);
    one->Enable();
    two->Enable();
    pad2->SetButton(GamepadButton::South, true);
    Frame();
    EXPECT_FALSE(one->FindAction("Act")->IsPressed());
    EXPECT_TRUE(two->FindAction("Act")->IsPressed());
    EXPECT_EQ(InputUser::FindUserPairedToDevice(*pad2), u2);

    // Pairing a second device with a user adds it; unpairing takes it away.
    InputUser::PerformPairingWithDevice(*pad2, u1);
    // The button has been held since before the pairing. The action was already enabled, so the
    // newly added device counts at once, without a fresh press.
    Frame();
    EXPECT_TRUE(one->FindAction("Act")->IsPressed());
    EXPECT_EQ(u1.pairedDevices().size(), 2u);
    u1.UnpairDevice(*pad2);
    Frame();
    EXPECT_FALSE(one->FindAction("Act")->IsPressed());

    // A removed device is unpaired; a removed user frees its actions.
    input.RemoveDevice(pad2);
    // The handle pad2 is not used again after the removal. The user itself stays, just without
    // devices, which is why one user is left in the count at the end.
    EXPECT_TRUE(u2.pairedDevices().empty());
    u1.UnpairDevicesAndRemoveUser();
    EXPECT_FALSE(u1.valid());
    // With no value the table is no longer limited to certain devices.
    EXPECT_FALSE(one->deviceIds().has_value());
    EXPECT_EQ(InputUser::all().size(), 1u);
}

TEST_F(InputActions, ControlSchemesCheckTheUsersDevices) {
    auto t = OneAction(
        R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Keyboard>/x", "groups": "Keyboard"}]})js");
    InputUser u = InputUser::PerformPairingWithDevice(*keyboard);
    // The steps below remove one obstacle at a time: first the missing actions, then the missing
    // mouse.
    EXPECT_FALSE(u.ActivateControlScheme("Keyboard")) << "no actions associated yet";
    u.AssociateActions(t);
    EXPECT_FALSE(u.ActivateControlScheme("Keyboard")) << "the scheme needs a mouse too";
    // A false result does not mean that nothing happened, so a caller cannot treat a failed
    // activation as having left the bindings as they were.
    EXPECT_EQ(t->bindingMask(), std::optional<std::string>("Keyboard")) << "the mask applies anyway";
    InputUser::PerformPairingWithDevice(*mouse, u);
    EXPECT_TRUE(u.ActivateControlScheme("Keyboard"));
    EXPECT_EQ(u.controlScheme(), "Keyboard");
    // The table has no scheme of this name, so activation fails whatever devices are paired.
    EXPECT_FALSE(u.ActivateControlScheme("Joystick"));
    EXPECT_TRUE(t->FindControlScheme("Gamepad")->SupportsDevices({pad}));
}

TEST_F(InputActions, CallbacksMayDisableOrDropTheTableMidUpdate) {
    auto t = Table(R"js({"maps": [{"name": "M", "actions": [
        {"name": "A", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]},
        {"name": "B", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]}]}]})js");
    int bCalls = 0;
    t->FindAction("B")->started.Add([&](const auto&) { ++bCalls; });
    // Watches the table without keeping it alive, so the test can tell when it is really freed.
    std::weak_ptr<InputActionAsset> weak = t;
    // This drops the test's own reference while the table is in the middle of raising the event.
    // The update must hold another for as long as it runs, or it would carry on in freed memory.
    // From here on t is null, so the checks use weak and the static count.
    t->FindAction("A")->started.Add([&](const auto&) { t.reset(); });  // the game drops its table
    t->Enable();
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(weak.expired()) << "freed once the update let go of it";
    // B comes after A in the map and listens to the same key, so its call happens after the reset.
    EXPECT_EQ(bCalls, 1) << "the update finished the map it was on";
    Frame();
    EXPECT_EQ(InputActionMap::EnabledMapCount(), 0u);

    auto u = Table(R"js({"maps": [{"name": "M", "actions": [
        {"name": "A", "type": "Button", "bindings": [{"path": "<Keyboard>/e"}]}]}]})js");
    Lines phases;
    InputAction* a = u->FindAction("A");
    a->started.Add([&](const auto& c) {
        // Pushed before Disable, because Disable raises Canceled from inside this callback and the
        // lines would otherwise come out in reverse.
        phases.push_back(PhaseName(c.phase));
        u->Disable();  // pausing from inside a callback
    });
    a->performed.Add([&](const auto& c) { phases.push_back(PhaseName(c.phase)); });
    a->canceled.Add([&](const auto& c) { phases.push_back(PhaseName(c.phase)); });
    u->Enable();
    keyboard->SetKey(SDL_SCANCODE_E, true);
    Frame();
    EXPECT_EQ(phases, (Lines{"Started", "Canceled"})) << "no performed after the disable";
}

TEST_F(InputActions, MapReportsEveryPhaseOfItsActions) {
    asset = OneAction(R"js({"name": "Act", "type": "Button", "bindings": [{"path": "<Keyboard>/space"}]})js");
    Lines seen;
    // OneAction puts its action in a map called "Input". Subscribing to the map gives the phases
    // of its actions without attaching to each, and the context tells which action it was.
    asset->FindActionMap("Input")->actionTriggered.Add([&](const InputAction::CallbackContext& c) {
        seen.push_back(c.action->name() + " " + PhaseName(c.phase));
    });
    asset->Enable();
    keyboard->SetKey(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(seen, (Lines{"Act Started", "Act Performed"}));
    // A lookup takes either a plain name or "Map/Action", and it ignores case. The next line shows
    // that a wrong map name gives null and does not fall back to the action's name.
    EXPECT_EQ(asset->FindAction("Input/Act"), asset->FindAction("act"));
    EXPECT_EQ(asset->FindAction("Other/Act"), nullptr);
}

TEST_F(InputActions, HoldPerformsAfterItsDuration) {
    // The returned reference is not needed, as this test reads just the log.
    Load(R"js({"name": "Act", "type": "Button", "interactions": "hold(duration=0.1)",
             "bindings": [{"path": "<Keyboard>/h"}]})js");
    keyboard->SetKey(SDL_SCANCODE_H, true);
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"Started 1"}));
    Frame(5);  // 5/60 s < 0.1 s
    EXPECT_TRUE(log.Take().empty());
    // Seven frames after the start make about 0.117 s. Going two frames further and not one avoids
    // resting on the exact limit, 6/60 s, where rounding could decide either way.
    Frame(2);
    EXPECT_EQ(log.Take(), (Lines{"Performed 1"}));
    keyboard->SetKey(SDL_SCANCODE_H, false);
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"Canceled 0"}));
    keyboard->SetKey(SDL_SCANCODE_H, true);
    Frame();
    keyboard->SetKey(SDL_SCANCODE_H, false);
    Frame();
    // The hold lasted one frame, about 0.017 s, so it is canceled without having performed.
    EXPECT_EQ(log.Take(), (Lines{"Started 1", "Canceled 0"})) << "let go too early";
}

TEST_F(InputActions, TapPerformsOnAQuickReleaseOnly) {
    Load(R"js({"name": "Act", "type": "Button", "interactions": "tap(duration=0.1)",
             "bindings": [{"path": "<Keyboard>/t"}]})js");
    keyboard->SetKey(SDL_SCANCODE_T, true);
    Frame();
    keyboard->SetKey(SDL_SCANCODE_T, false);
    Frame();
    // A tap performs on the release, so the value it carries is 0. No Canceled follows.
    EXPECT_EQ(log.Take(), (Lines{"Started 1", "Performed 0"}));
    keyboard->SetKey(SDL_SCANCODE_T, true);
    Frame(10);
    // Ten frames, about 0.167 s, exceed the limit. The cancel comes while the key is still down,
    // which is why it carries 1 and not 0.
    EXPECT_EQ(log.Take(), (Lines{"Started 1", "Canceled 1"})) << "held too long";
    keyboard->SetKey(SDL_SCANCODE_T, false);
    Frame();
    // The late release must stay silent because the attempt has already ended.
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(InputActions, PassThroughPerformsOnEveryChangeOfEachBinding) {
    InputAction& a = Load(R"js({"name": "Act", "type": "PassThrough", "controlType": "Axis", "bindings": [
        {"path": "<Gamepad>/leftTrigger"}, {"path": "<Gamepad>/rightTrigger"}]})js");
    pad->SetAxis(GamepadAxis::LeftTrigger, 0.5f);
    Frame();
    pad->SetAxis(GamepadAxis::RightTrigger, 0.2f);
    Frame();
    pad->SetAxis(GamepadAxis::RightTrigger, 0.f);
    Frame();
    // The second line is 0.2 although the left trigger is still at 0.5: each change is passed on
    // as it comes, where a Value action would have stayed with the stronger one. Going back to 0
    // is reported as a Performed, with no Started or Canceled.
    EXPECT_EQ(log.Take(), (Lines{"Performed 0.5", "Performed 0.2", "Performed 0"}));
    EXPECT_FLOAT_EQ(a.ReadValue<float>(), 0.f) << "the last change wins, no conflict resolution";
}

TEST_F(InputActions, TouchDeltaDrivesAVectorAction) {
    InputAction& a = Load(R"js({"name": "Act", "type": "Value", "controlType": "Vector2", "bindings": [
        {"path": "<Touchscreen>/delta", "processors": "scale(factor=0.5)"}]})js");
    const int id = touch->BeginTouch({100, 100});
    // A new touch has not moved yet, so this frame adds nothing to the log.
    Frame();
    touch->MoveTouch(id, {110, 96});
    Frame();
    // The touch moved by (10,-4), which the factor 0.5 turns into (5,-2).
    EXPECT_EQ(a.ReadValue<glm::vec2>(), glm::vec2(5, -2));
    EXPECT_EQ(a.activeDevice(), touch);
    // The finger is still down but did not move, so the delta returns to zero and the action
    // cancels without the touch ending.
    Frame();
    EXPECT_EQ(log.Take(), (Lines{"Started 5,-2", "Performed 5,-2", "Canceled 0,0"}));
}

}  // namespace
