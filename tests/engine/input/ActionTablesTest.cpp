// The game's three action tables: exactly the actions and bindings the driving controls use,
// and that they drive their actions.
#include "tests/engine/input/InputFixture.h"

#include "engine/core/Assets.h"
#include "engine/input/InputUser.h"
#include "tests/engine/prefs/LogLines.h"

using namespace engine::input;

namespace {

// One binding as the table must hold it: a path (empty: an empty binding), or a composite
// written "1DAxis: <Keyboard>/a | <Keyboard>/d" (parts in the composite's part order); and its
// groups ("" for none) and processors.
struct B {
    // An empty path still counts as a binding and takes up an index.
    std::string spec;
    std::string groups;
    std::string processors = "";
};
// The expected form of one action. Actions and bindings are compared by index, so the order in
// these tables is part of what is checked.
struct A {
    std::string name;
    InputActionType type;
    std::string controlType;
    std::vector<B> bindings;
};

// Short names that keep each table row readable. K and G are both the group names of the bindings
// and the names of the control schemes looked up later.
constexpr auto V = InputActionType::Value;
constexpr auto Btn = InputActionType::Button;
const std::string K = "Keyboard", G = "Gamepad";

// Rows with an empty spec stand for bindings that have no path but must be present in the table.
// Removing one would shift the bindings after it and fail the comparison. Steer's stick binding
// names both groups, so it stays live under either scheme, and Boost's bindings name none, which
// has the same effect.
const std::vector<A> kP1 = {
    {"Acceleration",
     V,
     "Axis",
     {{"<Keyboard>/w", K}, {"<Keyboard>/upArrow", K}, {"<Gamepad>/rightTrigger", G}}},
    {"BrakeReverse",
     V,
     "Axis",
     {{"<Keyboard>/s", K}, {"<Keyboard>/downArrow", K}, {"<Gamepad>/leftTrigger", G}}},
    {"Steer",
     V,
     "Axis",
     {{"1DAxis: <Keyboard>/a | <Keyboard>/d", K},
      {"1DAxis: <Keyboard>/leftArrow | <Keyboard>/rightArrow", K},
      {"", K},
      {"<Gamepad>/leftStick/x", "Keyboard;Gamepad"}}},
    {"Pitch", Btn, "", {{"1DAxis: <Keyboard>/numpad2 | <Keyboard>/numpad8", K}}},
    {"HandBrake", Btn, "", {{"<Keyboard>/space", K}, {"<Gamepad>/buttonEast", G}}},
    {"NextGear",
     Btn,
     "",
     {{"<Keyboard>/leftShift", K}, {"<Keyboard>/rightShift", K}, {"<Gamepad>/rightShoulder", G}}},
    {"PrevGear",
     Btn,
     "",
     {{"<Keyboard>/leftCtrl", K}, {"<Keyboard>/rightCtrl", K}, {"<Gamepad>/leftShoulder", G}}},
    {"Lights", Btn, "", {{"<Keyboard>/l", K}, {"", K}, {"<Gamepad>/leftStickPress", G}}},
    {"LeftTurnSignal", Btn, "", {{"<Keyboard>/q", K}, {"", K}, {"<Gamepad>/dpad/left", G}}},
    {"RightTurnSignal", Btn, "", {{"<Keyboard>/e", K}, {"", K}, {"<Gamepad>/dpad/right", G}}},
    {"Alarm", Btn, "", {{"<Keyboard>/x", K}, {"", K}, {"<Gamepad>/dpad/up", G}}},
    {"ResetCar", Btn, "", {{"<Keyboard>/r", K}, {"", K}, {"<Gamepad>/buttonWest", G}}},
    {"RestoreCar", Btn, "", {{"<Keyboard>/f2", K}, {"", K}, {"", K}}},
    {"ChangeView", Btn, "", {{"<Keyboard>/c", K}, {"", K}, {"<Gamepad>/rightStickPress", G}}},
    {"ViewDelta",
     V,
     "Vector2",
     {{"<Mouse>/delta", K, "scale(factor=0.2)"},
      {"<Gamepad>/rightStick", G, "scale(factor=2)"},
      {"<Touchscreen>/delta", K, "scale(factor=0.5)"}}},
    {"ConnectTrailer", Btn, "", {{"<Keyboard>/t", K}, {"<Gamepad>/dpad/down", G}}},
    {"Boost", Btn, "", {{"<Keyboard>/alt", ""}, {"<Gamepad>/buttonSouth", ""}}},
    {"EnterExit", Btn, "", {{"<Keyboard>/f", K}, {"<Gamepad>/buttonNorth", G}}},
};

// The same eighteen actions in the same order as kP1, with the keys on the numeric keypad apart
// from f2. Pitch is a composite without parts, which SpecOf writes as "1DAxis:" with nothing after
// the colon. ViewDelta has no mouse or touch binding and EnterExit has no key. Boost's key is in
// the Keyboard group here, while its pad button is in none.
const std::vector<A> kP2 = {
    {"Acceleration", V, "Axis", {{"<Keyboard>/numpad8", K}, {"<Gamepad>/rightTrigger", G}}},
    {"BrakeReverse", V, "Axis", {{"<Keyboard>/numpad5", K}, {"<Gamepad>/leftTrigger", G}}},
    {"Steer",
     V,
     "Axis",
     {{"1DAxis: <Keyboard>/numpad4 | <Keyboard>/numpad6", K}, {"<Gamepad>/leftStick/x", "Keyboard;Gamepad"}}},
    {"Pitch", Btn, "", {{"1DAxis:", ""}}},
    {"HandBrake", Btn, "", {{"<Keyboard>/numpad0", K}, {"<Gamepad>/buttonEast", G}}},
    {"NextGear", Btn, "", {{"<Keyboard>/numpadPlus", K}, {"<Gamepad>/rightShoulder", G}}},
    {"PrevGear", Btn, "", {{"<Keyboard>/numpadMinus", K}, {"<Gamepad>/leftShoulder", G}}},
    {"Lights", Btn, "", {{"<Keyboard>/numpadMultiply", K}, {"<Gamepad>/leftStickPress", G}}},
    {"LeftTurnSignal", Btn, "", {{"<Keyboard>/numpad7", K}, {"<Gamepad>/dpad/left", G}}},
    {"RightTurnSignal", Btn, "", {{"<Keyboard>/numpad9", K}, {"<Gamepad>/dpad/right", G}}},
    {"Alarm", Btn, "", {{"<Keyboard>/numpad2", K}, {"<Gamepad>/dpad/up", G}}},
    {"ResetCar", Btn, "", {{"<Keyboard>/numpadDivide", K}, {"<Gamepad>/buttonWest", G}}},
    {"RestoreCar", Btn, "", {{"<Keyboard>/f2", K}}},
    {"ChangeView", Btn, "", {{"<Keyboard>/numpad1", K}, {"<Gamepad>/rightStickPress", G}}},
    {"ViewDelta", V, "Vector2", {{"<Gamepad>/rightStick", G, "scale(factor=2)"}}},
    {"ConnectTrailer", Btn, "", {{"<Keyboard>/numpadEnter", K}, {"<Gamepad>/dpad/down", G}}},
    {"Boost", Btn, "", {{"<Keyboard>/numpad3", K}, {"<Gamepad>/buttonSouth", ""}}},
    {"EnterExit", Btn, "", {{"<Gamepad>/buttonNorth", G}}},
};

// The parts of a 2DVector are listed as up, down, left, right. The "scaleVector2" processor is
// written without parameters, and the comparison is on the text, so adding its default values to
// the table would count as a difference.
const std::vector<A> kCharacter = {
    {"View",
     V,
     "Vector2",
     {{"<Gamepad>/rightStick", G, "scale(factor=2)"}, {"<Mouse>/delta", K, "scale(factor=0.2)"}}},
    {"Move",
     V,
     "Vector2",
     {{"<Gamepad>/leftStick", G, "scaleVector2"},
      {"2DVector: <Keyboard>/w | <Keyboard>/s | <Keyboard>/a | <Keyboard>/d", K},
      {"2DVector: <Keyboard>/upArrow | <Keyboard>/downArrow | <Keyboard>/leftArrow | <Keyboard>/rightArrow",
       K}}},
    {"EnterExit", Btn, "", {{"<Keyboard>/f", K}, {"<Gamepad>/buttonNorth", G}}},
};

// The binding written back in the form of B.spec.
std::string SpecOf(const InputBinding& b) {
    if (!b.isComposite()) return b.path;
    std::string s = b.composite + ":";
    // The first part follows a space and later ones follow " | ", so parts a and d give "1DAxis:
    // <Keyboard>/a | <Keyboard>/d". Without parts the loop adds nothing and the text ends in the
    // colon, which the usable check below relies on.
    for (std::size_t i = 0; i < b.parts.size(); ++i) s += (i ? " | " : " ") + b.parts[i].path;
    return s;
}
// A composite's own groups are not read; they are taken from its first part. A composite without
// parts gives an empty text, as kP2 expects for Pitch.
std::string GroupsOf(const InputBinding& b) {
    if (!b.isComposite()) return b.GroupsText();
    return b.parts.empty() ? "" : b.parts[0].GroupsText();  // every part of a composite shares its groups
}

// Points the asset database at the game's real content for the length of one test. The content
// root is shared by the whole process, so it is saved and put back, or later tests would look for
// their assets in the wrong place.
class ActionTables : public InputFixture {
protected:
    void SetUp() override {
        savedRoot = engine::AssetDatabase::ContentRoot();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        // Cleared after the root has changed, so that a table loaded earlier under another root is
        // not handed out here. TearDown clears again for the same reason in the other direction.
        InputActionAsset::ClearCache();
    }
    void TearDown() override {
        engine::AssetDatabase::SetContentRoot(savedRoot);
        InputActionAsset::ClearCache();
    }
    // The content root found at SetUp, which TearDown restores.
    std::string savedRoot;
};

TEST_F(ActionTables, HoldExactlyTheListedActionsAndBindings) {
    // Holds pointers so that the expected tables are not copied. Each name serves both to build
    // the file path and as the name the loaded asset must report.
    const std::pair<const char*, const std::vector<A>*> tables[] = {
        {"P1Input", &kP1}, {"P2Input", &kP2}, {"CharacterInputActions", &kCharacter}};
    for (auto [name, expected] : tables) {
        SCOPED_TRACE(name);
        auto r = InputActionAsset::FromFile(InputActionAsset::TablePath(name));
        // An ASSERT is needed because the lines below dereference the asset. It leaves the whole
        // test, so a table that fails to load also stops the ones after it from being checked.
        ASSERT_NE(r.asset, nullptr);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_EQ(r.asset->name(), name);
        ASSERT_EQ(r.asset->actionMaps().size(), 1u);
        const InputActionMap& map = *r.asset->actionMaps()[0];
        EXPECT_EQ(map.name(), "Input");
        // The counts must match before the loop below can index both lists with the same i. The
        // same holds for the bindings further down.
        ASSERT_EQ(map.actions().size(), expected->size());
        for (std::size_t i = 0; i < expected->size(); ++i) {
            const A& want = (*expected)[i];
            const InputAction& got = *map.actions()[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.name(), want.name) << "declaration order";
            EXPECT_EQ(got.type(), want.type);
            EXPECT_EQ(got.expectedControlType(), want.controlType);
            ASSERT_EQ(got.bindings().size(), want.bindings.size());
            for (std::size_t j = 0; j < want.bindings.size(); ++j) {
                const InputBinding& b = got.bindings()[j];
                // Comparing the rebuilt text checks the composite's name, its parameters, its part
                // paths and their order in a single step.
                EXPECT_EQ(SpecOf(b), want.bindings[j].spec) << "binding " << j;
                EXPECT_EQ(GroupsOf(b), want.bindings[j].groups) << "binding " << j;
                EXPECT_EQ(b.processors, want.bindings[j].processors) << "binding " << j;
                // Two forms are left out of the usable check: an empty path, and a composite
                // without parts, whose spec ends in a colon. Neither has a control to bind to.
                if (!want.bindings[j].spec.empty() && want.bindings[j].spec.back() != ':') {
                    EXPECT_TRUE(b.usable) << want.bindings[j].spec;
                }
            }
        }
        ASSERT_EQ(r.asset->controlSchemes().size(), 2u);
        const InputControlScheme* kb = r.asset->FindControlScheme("Keyboard");
        const InputControlScheme* gp = r.asset->FindControlScheme("Gamepad");
        // Both pointers are needed by the four checks below, so the test stops if a scheme is
        // missing.
        ASSERT_TRUE(kb && gp);
        EXPECT_TRUE(kb->SupportsDevices({keyboard, mouse}));
        EXPECT_FALSE(kb->SupportsDevices({keyboard})) << "needs a mouse too";
        EXPECT_TRUE(gp->SupportsDevices({pad}));
        EXPECT_FALSE(gp->SupportsDevices({keyboard, mouse}));
    }
}

TEST_F(ActionTables, KeysAndPadDriveTheCarActions) {
    auto p1 = InputActionAsset::Load("P1Input");
    ASSERT_NE(p1, nullptr);
    PhaseLog log;
    InputAction* accel = p1->FindAction("Acceleration");
    // Watching starts before Enable so that no phase can be missed. In what follows Take returns
    // the lines gathered so far and empties the log, so each expectation covers just the frames
    // since the last one.
    log.Watch(*accel);
    p1->Enable();

    keyboard->SetKey(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Started 1", "Performed 1"}));
    EXPECT_FLOAT_EQ(accel->ReadValue<float>(), 1.f);
    keyboard->SetKey(SDL_SCANCODE_W, false);
    Frame();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Canceled 0"}));

    // One input and the value it must give. press is called with true to actuate the control and
    // with false to let it go. Two rows hold Pitch to a rule that is easy to break: it is a Button
    // action on an axis composite, and numpad2 gives -1 yet must still perform, so the press is
    // judged by size and not by sign. The trigger at 0.6 must arrive as 0.6, with nothing
    // rescaling it on the way.
    struct Case {
        const char* action;
        std::function<void(bool)> press;
        float value;
    } cases[] = {
        {"Acceleration", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_UP, on); }, 1.f},
        {"Acceleration", [&](bool on) { pad->SetAxis(GamepadAxis::RightTrigger, on ? 0.6f : 0.f); }, 0.6f},
        {"BrakeReverse", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_DOWN, on); }, 1.f},
        {"Steer", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_A, on); }, -1.f},
        {"Steer", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_RIGHT, on); }, 1.f},
        {"Steer", [&](bool on) { pad->SetAxis(GamepadAxis::LeftX, on ? -1.f : 0.f); }, -1.f},
        {"Pitch", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_KP_8, on); }, 1.f},
        {"Pitch", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_KP_2, on); }, -1.f},
        {"HandBrake", [&](bool on) { pad->SetButton(GamepadButton::East, on); }, 1.f},
        {"NextGear", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_RSHIFT, on); }, 1.f},
        {"LeftTurnSignal", [&](bool on) { pad->SetButton(GamepadButton::DpadLeft, on); }, 1.f},
        {"Boost", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_LALT, on); }, 1.f},
        {"RestoreCar", [&](bool on) { keyboard->SetKey(SDL_SCANCODE_F2, on); }, 1.f},
    };
    // All cases share one enabled table, so each control is released and given a frame before the
    // next one. A control left down would compete with the next case on the same action, and the
    // two Steer keys would cancel out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        InputAction* a = p1->FindAction(c.action);
        ASSERT_NE(a, nullptr);
        c.press(true);
        Frame();
        EXPECT_FLOAT_EQ(a->ReadValue<float>(), c.value);
        // Value and Button actions both rest in Performed while held, so one check fits every row.
        EXPECT_EQ(a->phase(), InputActionPhase::Performed);
        c.press(false);
        Frame();
        EXPECT_EQ(a->phase(), InputActionPhase::Waiting);
    }
}

TEST_F(ActionTables, ViewDeltaScalesEachSourceAndKnowsTheGamepad) {
    auto p1 = InputActionAsset::Load("P1Input");
    InputAction* view = p1->FindAction("ViewDelta");
    p1->Enable();
    mouse->Move({10, -5});
    Frame();
    // The mouse binding scales by 0.2: (10,-5) becomes (2,-1).
    EXPECT_EQ(view->ReadValue<glm::vec2>(), glm::vec2(2, -1));
    EXPECT_NE(view->activeDevice()->kind(), DeviceKind::Gamepad);
    pad->SetAxis(GamepadAxis::RightX, 0.925f);
    Frame();
    // The binding scales by 2, so a result of 2 means the stick at 0.925 already reads as a full
    // 1. The mouse does not move in this frame, which lets the stick take over as the active
    // device.
    EXPECT_NEAR(view->ReadValue<glm::vec2>().x, 2.f, 1e-5);
    EXPECT_EQ(view->activeDevice()->kind(), DeviceKind::Gamepad);
}

TEST_F(ActionTables, TheKeyboardSchemeIgnoresThePadButBoostWorksInBoth) {
    auto p1 = InputActionAsset::Load("P1Input");
    // The first call makes a user and the next two add devices to that same user. With the pad
    // paired as well, whatever it fails to drive below is held back by the scheme and not by the
    // pairing.
    InputUser user = InputUser::PerformPairingWithDevice(*keyboard);
    InputUser::PerformPairingWithDevice(*mouse, user);
    InputUser::PerformPairingWithDevice(*pad, user);
    user.AssociateActions(p1);
    // The scheme needs a keyboard and a mouse, so both have to be paired before this call can
    // return true.
    EXPECT_TRUE(user.ActivateControlScheme("Keyboard"));
    p1->Enable();
    pad->SetButton(GamepadButton::East, true);   // hand brake on the pad: a Gamepad binding
    pad->SetButton(GamepadButton::South, true);  // boost on the pad: in no group
    pad->SetAxis(GamepadAxis::LeftX, 1.f);       // steering on the stick: in both groups
    Frame();
    // All three pad controls are down in the same frame, so the different outcomes come from the
    // groups alone.
    EXPECT_FALSE(p1->FindAction("HandBrake")->IsPressed());
    EXPECT_TRUE(p1->FindAction("Boost")->IsPressed());
    EXPECT_FLOAT_EQ(p1->FindAction("Steer")->ReadValue<float>(), 1.f);
}

TEST_F(ActionTables, SecondPlayerUsesTheNumericKeypad) {
    auto p2 = InputActionAsset::Load("P2Input");
    ASSERT_NE(p2, nullptr);
    p2->Enable();
    keyboard->SetKey(SDL_SCANCODE_W, true);
    keyboard->SetKey(SDL_SCANCODE_KP_4, true);
    Frame();
    EXPECT_FLOAT_EQ(p2->FindAction("Acceleration")->ReadValue<float>(), 0.f) << "W is player one's";
    // Numpad4 is the negative part of P2's Steer composite, hence -1.
    EXPECT_FLOAT_EQ(p2->FindAction("Steer")->ReadValue<float>(), -1.f);
    // In P1Input these two keys are the two sides of Pitch. Here 8 accelerates and 2 sounds the
    // alarm, so they act independently and do not cancel each other.
    keyboard->SetKey(SDL_SCANCODE_KP_8, true);
    keyboard->SetKey(SDL_SCANCODE_KP_2, true);
    Frame();
    EXPECT_FLOAT_EQ(p2->FindAction("Acceleration")->ReadValue<float>(), 1.f);
    EXPECT_EQ(p2->FindAction("Pitch")->phase(), InputActionPhase::Waiting) << "P2's pitch axis has no parts";
    EXPECT_TRUE(p2->FindAction("Alarm")->IsPressed());
}

TEST_F(ActionTables, CharacterMovesWithKeysAndStick) {
    auto ch = InputActionAsset::Load("CharacterInputActions");
    ASSERT_NE(ch, nullptr);
    ch->Enable();
    InputAction* move = ch->FindAction("Move");
    keyboard->SetKey(SDL_SCANCODE_W, true);
    keyboard->SetKey(SDL_SCANCODE_D, true);
    Frame();
    // Up and right give (1,1), which the composite scales to length 1: 1/√2 is about 0.7071 on
    // each axis.
    EXPECT_NEAR(move->ReadValue<glm::vec2>().x, 0.70710677f, 1e-5);
    EXPECT_NEAR(move->ReadValue<glm::vec2>().y, 0.70710677f, 1e-5);
    // The keys are let go first so that the stick alone decides the next value.
    keyboard->ReleaseAll();
    pad->SetAxis(GamepadAxis::LeftY, -0.925f);
    Frame();
    // As with the right stick, 0.925 counts as full deflection. The sign passes through unchanged,
    // so the result is -1.
    EXPECT_NEAR(move->ReadValue<glm::vec2>().y, -1.f, 1e-5);
    pad->SetButton(GamepadButton::North, true);
    Frame();
    // True just for the frame in which the press was seen, so it has to be read before another
    // Frame call.
    EXPECT_TRUE(ch->FindAction("EnterExit")->WasPressedThisFrame());
}

}  // namespace
