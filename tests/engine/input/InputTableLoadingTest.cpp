// Bad action tables: every problem is reported with the file, the action and the path, the
// entry at fault binds nothing, and nothing crashes.
#include "tests/engine/input/InputFixture.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

using namespace engine::input;

namespace {

using InputTableLoading = InputFixture;

// True only when one single error holds every word. Words split across two errors don't count:
// with errors "test.json: a" and "action b", asking for {"test.json", "action b"} gives false.
// This is what proves that a message names the file, the action and the path together. An empty
// error list gives false whatever the words are.
bool Mentions(const std::vector<std::string>& errors, std::initializer_list<const char*> words) {
    for (const std::string& e : errors) {
        bool all = true;
        // A plain substring search that respects case, so the expected words must copy the
        // message's spelling and quotes exactly.
        for (const char* w : words) all = all && e.find(w) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Joins the errors for a failed assertion's message, each on its own indented line; an empty list
// gives an empty string.
std::string Errors(const std::vector<std::string>& errors) {
    std::string s;
    for (auto& e : errors) s += "\n  " + e;
    return s;
}

// Puts one good binding beside four that each fail in a different way, to show that a bad entry
// neither stops the others from loading nor shifts their positions.
TEST_F(InputTableLoading, UnknownBindingPathsNameFileActionAndPathAndBindNothing) {
    auto t = OneAction(R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [
        {"path": "<Keyboard>/w"},
        {"path": "<Keyboard>/wz"},
        {"path": "<Keybored>/w"},
        {"path": "Keyboard/w"},
        {"path": "<Gamepad>/leftStick/q"}]})js",
                       false);
    // Each row pairs a path with the reason expected in the same message, so a report that blames
    // the right path for the wrong reason fails too.
    struct Expected {
        const char* path;
        const char* reason;
    } expected[] = {{"<Keyboard>/wz", "no control 'wz'"},
                    {"<Keybored>/w", "unknown device '<Keybored>'"},
                    {"Keyboard/w", "not of the form"},
                    {"<Gamepad>/leftStick/q", "no control 'leftStick/q'"}};
    // Four rows must match four errors: the good "<Keyboard>/w" adds none, and each bad path is
    // reported exactly once.
    EXPECT_EQ(lastErrors.size(), std::size(expected)) << Errors(lastErrors);
    for (const Expected& e : expected)
        EXPECT_TRUE(Mentions(lastErrors, {"test.json", "action 'Act'", e.path, e.reason}))
            << e.path << Errors(lastErrors);

    InputAction* a = t->FindAction("Act");
    // This has to be an ASSERT, because the checks below index entries 0 to 4. Bad bindings keep
    // their slot and are only marked unusable, so the size is 5 rather than 1.
    ASSERT_EQ(a->bindings().size(), 5u) << "the table's order is kept";
    EXPECT_TRUE(a->bindings()[0].usable);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(a->bindings()[i].usable);
    // Enabling comes before the key press, and the frame after it, so that the value read below
    // comes from input handled while the action was on. A pressed W gives 1 through the one usable
    // binding.
    t->Enable();
    keyboard->SetKey(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_FLOAT_EQ(a->ReadValue<float>(), 1.f) << "the good binding still works";
}

TEST_F(InputTableLoading, EveryKindOfMistakeIsReported) {
    // Each case holds a whole action with one mistake and the fragments its message must contain.
    // Several fragments in a row, such as "unknown part 'up'" with "negative, positive", must all
    // appear in the same error, so the message has to give the allowed names as well as the wrong
    // one.
    struct Case {
        const char* action;
        std::initializer_list<const char*> words;
    } cases[] = {
        {R"js({"name": "Act", "type": "Hover", "bindings": []})js", {"unknown action type 'Hover'"}},
        {R"js({"name": "Act", "controlType": "Quaternion"})js", {"unknown control type 'Quaternion'"}},
        {R"js({"name": "Act", "bindigns": []})js", {"unknown key 'bindigns'"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "procesors": "invert"}]})js",
         {"unknown key 'procesors'"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "processors": "squash"}]})js",
         {"<Keyboard>/w", "unknown processor 'squash'"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "processors": "scale(factr=2)"}]})js",
         {"no parameter 'factr'"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "processors": "scale(factor=two)"}]})js",
         {"not name=number"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "processors": "scale(factor=2"}]})js",
         {"closing ')'"}},
        {R"js({"name": "Act", "bindings": [{"composite": "3DCube", "parts": []}]})js",
         {"unknown composite '3DCube'"}},
        {R"js({"name": "Act", "bindings": [{"composite": "1DAxis", "parts": [{"part": "up", "path": "<Keyboard>/w"}]}]})js",
         {"unknown part 'up'", "negative, positive"}},
        {R"js({"name": "Act", "bindings": [{"composite": "2DVector", "parts": [{"part": "up", "path": "<Mouse>/delta"}]}]})js",
         {"part 'up'", "needs a button or an axis"}},
        {R"js({"name": "Act", "bindings": [{"composite": "1DAxis(whichSideWins=7)", "parts": []}]})js",
         {"whichSideWins"}},
        {R"js({"name": "Act", "type": "Value", "controlType": "Vector2", "bindings": [{"path": "<Keyboard>/w"}]})js",
         {"'<Keyboard>/w' gives a Button", "expects Vector2"}},
        {R"js({"name": "Act", "type": "Value", "controlType": "Axis", "bindings": [{"path": "<Mouse>/delta"}]})js",
         {"gives a Vector2", "expects Axis"}},
        {R"js({"name": "Act", "interactions": "wiggle"})js", {"unknown interaction 'wiggle'"}},
        {R"js({"name": "Act", "interactions": "hold(duration=1);tap"})js", {"one interaction per action"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "interactions": "hold"}]})js",
         {"interactions belong to the action"}},
        {R"js({"name": "Act", "bindings": [{"path": "<Keyboard>/w", "groups": 7}]})js", {"'groups' must be"}},
        {R"js({"name": "Act", "bindings": "<Keyboard>/w"})js", {"'bindings' must be a list"}},
        {R"js({"name": "Act", "bindings": [42]})js", {"each binding is a JSON object"}},
        {R"js({"name": "Act", "bindings": [{"path": 42}]})js", {"'path' must be a string"}},
        {R"js({"type": "Button"})js", {"an action has no name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        auto t = OneAction(c.action, false);
        // A mistake inside an action must still leave a table behind, even for the action with no
        // name. The steps below use the pointer, so a null one has to end the test here.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(Mentions(lastErrors, c.words)) << Errors(lastErrors);
        // Most cases bind W or fail near it, so pressing W while the table is enabled drives
        // whatever part of the faulty action survived loading.
        t->Enable();
        keyboard->SetKey(SDL_SCANCODE_W, true);
        Frame();  // whatever loaded runs without harm
        t->Disable();
        // The keyboard belongs to the fixture and outlives this case's table, so W must be let go
        // or the next case would start with it already held.
        keyboard->ReleaseAll();
    }
}

TEST_F(InputTableLoading, StructuralProblemsOfTheTable) {
    // Mistakes above the level of a single action: the root, the maps, the control schemes and
    // unknown keys. The row with actions "A" and "a" expects "defined twice", which means action
    // names are compared without regard to case.
    struct Case {
        const char* json;
        const char* words;
    } cases[] = {
        {R"js([1, 2])js", "an action table is a JSON object"},
        {R"js({"name": "T"})js", "'maps' must be a list"},
        {R"js({"maps": [{"actions": []}]})js", "a map has no name"},
        {R"js({"maps": [{"name": "M", "actions": []}, {"name": "M", "actions": []}]})js", "already exists"},
        {R"js({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "a"}]}]})js", "defined twice"},
        {R"js({"maps": [], "controlSchemes": [{"name": "Pad", "devices": [{"device": "<Joystick>"}]}]})js",
         "unknown device '<Joystick>'"},
        {R"js({"maps": [], "controlSchemes": {"name": "Pad"}})js", "'controlSchemes' must be a list"},
        {R"js({"maps": [], "extra": 1})js", "unknown key 'extra'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The returned table is ignored because only the reported errors matter here; some of
        // these inputs, such as a list at the root, have no table to describe.
        Table(c.json, false);
        EXPECT_TRUE(Mentions(lastErrors, {"test.json", c.words})) << Errors(lastErrors);
    }
}

// An empty path and a composite without parts are both legal placeholders: they load without an
// error, keep their places at 0 and 1, and are unusable, since nothing can drive them.
TEST_F(InputTableLoading, EmptyBindingsAndEmptyCompositesAreNotMistakes) {
    auto t = OneAction(R"js({"name": "Act", "type": "Button", "bindings": [
        {"path": "", "groups": "Keyboard"}, {"composite": "1DAxis", "parts": []}]})js");
    EXPECT_TRUE(lastErrors.empty());
    EXPECT_FALSE(t->FindAction("Act")->bindings()[0].usable);
    EXPECT_FALSE(t->FindAction("Act")->bindings()[1].usable);
}

TEST_F(InputTableLoading, TablesLoadFromTheContentFolderByName) {
    TempDir dir;
    // Tables are looked up as input/<name>.json under the content root, so the folder has to exist
    // before the three files are written into it.
    std::filesystem::create_directories(dir.Path() / "input");
    std::ofstream(dir.Path() / "input" / "Good.json")
        << R"js({"name": "Good", "maps": [{"name": "Input", "actions": [{"name": "Go", "bindings": [{"path": "<Keyboard>/g"}]}]}]})js";
    std::ofstream(dir.Path() / "input" / "Broken.json") << "{ not json";
    std::ofstream(dir.Path() / "input" / "Typo.json")
        << R"js({"maps": [{"name": "Input", "actions": [{"name": "Go", "bindings": [{"path": "<Keyboard>/gg"}]}]}]})js";
    // The content root is shared by the whole process, so the old one is kept and put back at the
    // end for the tests that run later.
    const std::string savedRoot = engine::AssetDatabase::ContentRoot();
    engine::AssetDatabase::SetContentRoot(dir.Path().string());
    // Cleared after the root changes, so that nothing cached under the old root can answer for the
    // names used here.
    InputActionAsset::ClearCache();
    LogLines log;

    auto a = InputActionAsset::Load("Good");
    auto b = InputActionAsset::Load("Good");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "each load is a new, independent table";
    // Two different pointers could still share state, so one table is enabled and the other must
    // stay off.
    a->Enable();
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(InputActionAsset::Load("Broken"), nullptr);
    EXPECT_EQ(InputActionAsset::Load("Missing"), nullptr);
    EXPECT_EQ(InputActionAsset::Load("../etc/passwd"), nullptr) << "only plain names";
    EXPECT_NE(InputActionAsset::Load("Typo"), nullptr) << "a table with a bad entry still loads";
    // A second load of the same faulty table, made only to show that its problem is not logged
    // again.
    InputActionAsset::Load("Typo");
    const auto errors = log.Errors();
    // Five loads since the last check give four errors: one each for "Broken", "Missing",
    // "../etc/passwd" and the first "Typo". The second "Typo" adds nothing.
    EXPECT_EQ(errors.size(), 4u) << "each table's problems are logged once" << Errors(errors);
    EXPECT_TRUE(Mentions(errors, {"Typo.json", "action 'Go'", "<Keyboard>/gg"})) << Errors(errors);

    // `zentaro validate` sees the same problems.
    const auto problems = engine::Content::Validate(dir.Path().string());
    EXPECT_TRUE(Mentions(problems, {"Typo.json", "<Keyboard>/gg"})) << Errors(problems);
    EXPECT_TRUE(Mentions(problems, {"Broken.json", "not valid JSON"})) << Errors(problems);

    // The root goes back first and the cache is emptied after it, so no table from the temporary
    // folder remains for later tests.
    engine::AssetDatabase::SetContentRoot(savedRoot);
    InputActionAsset::ClearCache();
}

}  // namespace
