// Content: scenes and prefabs from JSON, references, bindings, assets, and bad content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Content gives the mode as a whole number: 2 loads as Auto, and 1.5 is reported.
enum class Mode { Off = 0, On = 1, Auto = 2 };

// A plain struct, neither component nor asset. Its Describe is enough for it to be used as a
// nested field and as a list element.
struct Limits {
    float maxSpeed = 50;
    std::vector<int> gears;
    static void Describe(Fields<Limits>& f) {
        f("maxSpeed", &Limits::maxSpeed);
        f("gears", &Limits::gears);
    }
};

struct TestRule : Asset {
    std::string text;
    int limit = 0;
    static void Describe(Fields<TestRule>& f) {
        f("text", &TestRule::text);
        f("limit", &TestRule::limit);
    }
};
ZEN_ASSET(TestRule);

// Not registered under a name of its own; its field reaches content through Widget's Inherit.
struct Base : Component {
    int baseValue = 1;
    static void Describe(Fields<Base>& f) { f("baseValue", &Base::baseValue); }
};

// Holds the kinds of field that content can fill, from plain values to references, assets and
// event bindings. The initial values matter: a field whose JSON is missing or rejected keeps them,
// so speed stays 2 after a bad value.
struct Widget : Base {
    float speed = 2;
    bool flag = false;
    std::string label = "none";
    Mode mode = Mode::Off;
    glm::vec3 offset{0};
    Limits limits;
    std::vector<Limits> more;
    Ref<GameObject> target;
    Ref<Widget> peer;
    std::vector<Ref<GameObject>> list;
    AssetRef<TestRule> rule;
    SerializedEvent<> onUse;
    static void Describe(Fields<Widget>& f) {
        // Brings in baseValue, which content then writes as a field of Widget itself. Without this
        // line that key would be unknown here.
        f.Inherit<Base>();
        f("speed", &Widget::speed);
        f("flag", &Widget::flag);
        f("label", &Widget::label);
        f("mode", &Widget::mode);
        f("offset", &Widget::offset);
        f("limits", &Widget::limits);
        f("more", &Widget::more);
        f("target", &Widget::target);
        f("peer", &Widget::peer);
        f("list", &Widget::list);
        f("rule", &Widget::rule);
        f("onUse", &Widget::onUse);
    }
};
ZEN_COMPONENT(Widget);

// Describes no fields at all, yet its JSON may carry "enabled", since that belongs to every
// component.
struct Lamp : Component {
    static void Describe(Fields<Lamp>&) {}
};
ZEN_COMPONENT(Lamp);

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("zen-content-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The folders have to exist before the first Write, because opening a file does not create
        // its directory.
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "prefabs");
        fs::create_directories(root / "assets" / "rules");
        Write("build.json", R"({"scenes": ["Main"]})");
        Write("assets/rules/Speed.json", R"({"type": "TestRule", "text": "Keep to 40", "limit": 40})");
        // The widget names its target by the id "wheel", which exists only inside the prefab, so
        // each instance has to resolve it to its own child.
        Write("prefabs/Gadget.json", R"({"name": "Gadget", "root": {"id": "body", "name": "Gadget",
            "components": [{"type": "Widget", "speed": 9, "target": "wheel"}],
            "children": [{"id": "wheel", "name": "Wheel", "position": [1, 0, 0]}]}})");
        AssetDatabase::SetContentRoot(root.string());
    }
    void TearDown() override {
        AssetDatabase::SetContentRoot("");
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a loader reads it. An existing file is replaced, which lets tests swap
        // the build.json from SetUp.
        std::ofstream(root / rel) << text;
    }
    fs::path root;
};
}  // namespace

TEST_F(ContentFixture, SceneFieldsReferencesPrefabsAndBindingsLoad) {
    // A refers to "b" and "g/body", which come later in the file, so references can only be
    // resolved once all objects exist. "b/inner" reaches a child that has a name but no id, and
    // "g/body" goes through the instance's id to an id inside the prefab.
    Write("scenes/Main.json", R"({"name": "Main", "objects": [
      {"id": "a", "name": "A", "tag": "Player", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Widget", "id": "a.w", "baseValue": 5, "speed": 4.5, "flag": true, "label": "hi",
                       "mode": 2, "offset": [1, 1, 1], "limits": {"maxSpeed": 80, "gears": [1, 2, 3]},
                       "more": [{"maxSpeed": 1}, {"maxSpeed": 2}], "target": "b", "peer": "g/body",
                       "list": ["a", "b/inner"], "rule": "rules/Speed",
                       "onUse": [{"target": "b", "action": "SetActive", "value": false}]}],
       "children": [{"id": "kid", "name": "Kid", "active": false}]},
      {"id": "b", "name": "B", "children": [{"name": "inner"}]},
      {"prefab": "Gadget", "id": "g", "name": "MyGadget", "position": [0, 0, 5],
       "overrides": {"body": {"Widget": {"speed": 11}}}}
    ]})");
    World w;
    // Install comes first: it gives the world the content that LoadSceneNow then finds by name.
    ASSERT_TRUE(Content::Install(w, root.string()));
    ASSERT_TRUE(w.LoadSceneNow("Main"));

    GameObject* a = w.Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->layer(), 3);
    auto* wdg = a->GetComponent<Widget>();
    ASSERT_NE(wdg, nullptr);
    EXPECT_EQ(wdg->baseValue, 5);
    EXPECT_FLOAT_EQ(wdg->speed, 4.5f);
    EXPECT_TRUE(wdg->flag);
    EXPECT_EQ(wdg->label, "hi");
    EXPECT_EQ(wdg->mode, Mode::Auto);
    EXPECT_FLOAT_EQ(wdg->limits.maxSpeed, 80);
    EXPECT_EQ(wdg->limits.gears, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(wdg->more.size(), 2u);
    EXPECT_FLOAT_EQ(wdg->more[1].maxSpeed, 2);
    EXPECT_EQ(wdg->target.Get(), w.Find("B"));
    ASSERT_EQ(wdg->list.size(), 2u);
    EXPECT_EQ(wdg->list[1]->name(), "inner");
    ASSERT_TRUE(wdg->rule);
    EXPECT_EQ(wdg->rule->text, "Keep to 40");
    // Loading the same name again returns the very object the widget refers to, not a second copy.
    EXPECT_EQ(AssetDatabase::Load<TestRule>("rules/Speed").get(), wdg->rule.Get()) << "assets are shared";

    GameObject* gadget = w.Find("MyGadget");
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(wdg->peer.Get(), gadget->GetComponent<Widget>()) << "inner ids as instance/inner";
    EXPECT_FLOAT_EQ(gadget->GetComponent<Widget>()->speed, 11) << "override applied";
    EXPECT_EQ(gadget->GetComponent<Widget>()->target->name(), "Wheel") << "prefab-internal reference";
    EXPECT_FLOAT_EQ(gadget->transform().position().z, 5);

    // Kid is inactive and World::Find passes over inactive objects, so it is looked up through its
    // parent.
    GameObject* kid = a->transform().Find("Kid") ? &a->transform().Find("Kid")->gameObject() : nullptr;
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->activeSelf());

    wdg->onUse.Invoke();
    // The lookup by name fails because B is now inactive, not because it was destroyed.
    EXPECT_FALSE(w.Find("B")) << "the binding deactivated B";

    // Instantiate a prefab at run time: a separate copy with its own internal references.
    GameObject* copy = Content::Instantiate("Gadget", {3, 0, 0});
    ASSERT_NE(copy, nullptr);
    // 9 is the prefab's own speed. The 11 in the scene applied to that one instance and did not
    // change the prefab.
    EXPECT_FLOAT_EQ(copy->GetComponent<Widget>()->speed, 9);
    EXPECT_EQ(copy->GetComponent<Widget>()->target.Get(), &copy->transform().GetChild(0)->gameObject());
    // The wheel sits at x = 1 in its parent and the copy was placed at x = 3, so its world
    // position is 4.
    EXPECT_FLOAT_EQ(copy->transform().GetChild(0)->position().x, 4);
}

TEST_F(ContentFixture, BadContentIsReportedWithFileObjectAndField) {
    Write("scenes/Main.json", R"({"objects": [
      {"id": "a", "name": "A", "components": [
         {"type": "NoSuchThing"},
         {"type": "Widget", "speed": "fast", "target": "ghost", "mode": 1.5, "unknownField": 1, "offset": [1, 2]}]},
      {"id": "a", "name": "Again"},
      {"prefab": "Missing"},
      {"name": "Z", "rotation": [0, 0, 0, 0]}
    ]})");
    // No scene list or reference mentions this file or the two assets below. They must be reported
    // all the same, so Validate goes through the folders and not only through what the build uses.
    Write("scenes/Other.json", "{ not json");
    Write("assets/rules/Bad.json", R"({"type": "TestRule", "limit": "forty"})");
    Write("assets/rules/Unknown.json", R"({"type": "Mystery"})");

    const auto problems = Content::Validate(root.string());
    // Both fragments must be in the same message, so a file named in one problem and a field named
    // in another do not count as a match.
    auto has = [&](const std::string& a, const std::string& b = "") {
        for (auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("scenes/Main.json: object 'A'", "unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(has("object 'A' > Widget.speed", "expected a number, found a string"));
    EXPECT_TRUE(has("reference 'ghost'", "Widget.target"));
    EXPECT_TRUE(has("Widget.mode", "integer"));
    EXPECT_TRUE(has("Widget.unknownField", "unknown field"));
    EXPECT_TRUE(has("Widget.offset", "3 numbers"));
    EXPECT_TRUE(has("duplicate id 'a'"));
    EXPECT_TRUE(has("prefab 'Missing'"));
    // Four zeros have no length to normalise, so they cannot stand for a rotation.
    EXPECT_TRUE(has("object 'Z' > rotation", "zero"));
    EXPECT_TRUE(has("scenes/Other.json", "not valid JSON"));
    EXPECT_TRUE(has("assets/rules/Bad.json", "limit"));
    EXPECT_TRUE(has("unknown asset type 'Mystery'"));

    // Loading the same broken scene for play still builds what it can.
    World w;
    Content::Install(w, root.string());
    // False means that there were errors, not that nothing was built: the object and its widget
    // are there below.
    EXPECT_FALSE(w.LoadSceneNow("Main"));
    ASSERT_NE(w.Find("A"), nullptr);
    auto* wdg = w.Find("A")->GetComponent<Widget>();
    ASSERT_NE(wdg, nullptr);
    EXPECT_FLOAT_EQ(wdg->speed, 2) << "a wrong-typed field keeps its default";
}

TEST_F(ContentFixture, NamesThatWouldLeaveTheContentFolderAreRefused) {
    LoadContext ctx("test");
    EXPECT_EQ(AssetDatabase::Load("../../etc/passwd", &ctx), nullptr);
    EXPECT_EQ(AssetDatabase::Load("/etc/passwd", &ctx), nullptr);
    World w;
    Content::Install(w, root.string());
    // From the scenes folder this name leads to build.json, which does exist in the root. The
    // refusal therefore comes from the name and not from a missing file.
    EXPECT_FALSE(w.LoadSceneNow("../build"));
    // One error for each of the two asset names. The scene load was not given this context, so it
    // adds none.
    EXPECT_EQ(ctx.errors().size(), 2u);
}

TEST_F(ContentFixture, ValidatePassesOnGoodContentAndChecksTheBuildList) {
    Write("scenes/Main.json", R"({"objects": [{"name": "ok"}]})");
    // This also covers what SetUp wrote: the build list, the prefab and the asset must all pass
    // without a message.
    EXPECT_TRUE(Content::Validate(root.string()).empty());
    Write("build.json", R"({"scenes": ["Main", "Nowhere"]})");
    const auto problems = Content::Validate(root.string());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Nowhere"), std::string::npos);
    // A content folder that does not exist is itself a problem and must not look like an empty,
    // correct one.
    EXPECT_FALSE(Content::Validate((root / "nope").string()).empty());
}

TEST(Reflection, IntegersOutOfRangeOrWithFractionsAreRejected) {
    struct R {
        int i = 7;
        std::uint8_t small = 3;
        static void Describe(Fields<R>& f) {
            f("i", &R::i);
            f("small", &R::small);
        }
    };
    // 5.0 is accepted because it is whole. 5000000000 is above the int limit of 2147483647 while
    // -2147483648 is just inside, and 256 and -1 fall outside 0..255. The text "5" is not
    // converted.
    const std::pair<Json, bool> cases[] = {
        {Json{{"i", 5}}, true},           {Json{{"i", 5.0}}, true},          {Json{{"i", 5000000000LL}}, false},
        {Json{{"i", 1e30}}, false},        {Json{{"i", 2.5}}, false},         {Json{{"small", 256}}, false},
        {Json{{"small", -1}}, false},      {Json{{"i", -2147483648LL}}, true}, {Json{{"i", "5"}}, false},
    };
    for (const auto& [j, ok] : cases) {
        R r;
        LoadContext ctx("t");
        EXPECT_EQ(Fields<R>::Apply(r, j, ctx, true), ok) << j.dump();
        if (!ok) {
            // Each input names one field, and the other one must be untouched as well.
            EXPECT_TRUE(r.i == 7 && r.small == 3) << "a rejected value keeps the default: " << j.dump();
        }
    }
}

// A prefab instance that overrides lists the prefab already filled (object references and event
// bindings) gets the override's references; the prefab's own fixes must not write into the
// replaced storage. A component authored as disabled loads disabled.
TEST_F(ContentFixture, OverriddenListsAndDisabledComponentsLoadCleanly) {
    Write("prefabs/Panel.json", R"({"name": "Panel", "root": {"id": "panel", "name": "Panel",
        "components": [{"type": "Widget", "list": ["a", "b", "c"],
                        "onUse": [{"target": "a", "action": "SetActive", "value": false},
                                  {"target": "b", "action": "SetActive", "value": false}]},
                       {"type": "Lamp", "enabled": false}],
        "children": [{"id": "a", "name": "PA"}, {"id": "b", "name": "PB"}, {"id": "c", "name": "PC"}]}})");
    // The prefab fills three list entries and two bindings, and the override supplies one of each.
    // Overriding replaces the whole list, so a late fix for the prefab's second or third entry
    // would have no element to write to.
    Write("scenes/Main.json", R"({"name": "Main", "objects": [
      {"id": "other", "name": "Other"},
      {"prefab": "Panel", "id": "p", "overrides": {"panel": {"Widget": {
          "list": ["other"], "onUse": [{"target": "other", "action": "SetActive", "value": false}]}}}}
    ]})");
    World w;
    ASSERT_TRUE(Content::Install(w, root.string()));
    ASSERT_TRUE(w.LoadSceneNow("Main"));
    auto* wdg = w.Find("Panel")->GetComponent<Widget>();
    ASSERT_NE(wdg, nullptr);
    ASSERT_EQ(wdg->list.size(), 1u);
    EXPECT_EQ(wdg->list[0].Get(), w.Find("Other"));
    // Taken before the event runs, because once the binding has deactivated the object, Find no
    // longer returns it.
    GameObject* other = w.Find("Other");
    wdg->onUse.Invoke();
    EXPECT_FALSE(other->activeSelf()) << "the override's binding is the one that runs";
    EXPECT_TRUE(w.Find("PA")->activeSelf()) << "the prefab's replaced binding is gone";

    const Lamp* lamp = w.Find("Panel")->GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->enabled());
}

// Inputs that used to crash or hang validate and the loader.
TEST_F(ContentFixture, HostileContentIsReportedNotCrashedOn) {
    // Far longer than the file names that common file systems accept, so even asking whether the
    // scene exists can end in an error.
    const std::string longName(5000, 'n');
    Write("build.json", R"({"scenes": ["Main", "../../../../elsewhere/x", "/etc/passwd", ")" + longName + R"("]})");
    // 1e300 fits a double but not a float, whose limit is about 3.4e38, so it is reported on the
    // field. The base value is far above the int range. A second "name" key would pass unnoticed
    // in a plain parse, which keeps just one of the two.
    Write("scenes/Main.json", R"({"objects": [
      {"id": "a", "name": "A", "components": [{"type": "Widget", "speed": 1e300, "baseValue": 12345678901234567890}]},
      {"id": "b", "name": "B", "name": "B2"}
    ]})");
    // 5000 nested arrays are well-formed JSON, but code that descends one call per level could run
    // out of stack, so depth has its own limit.
    Write("scenes/Deep.json", R"({"objects": )" + std::string(5000, '[') + std::string(5000, ']') + "}");
    // 1e999 is too large even for a double, so the whole file fails to parse, unlike 1e300 above,
    // which gets as far as the field.
    Write("scenes/Huge.json", R"({"objects": [{"id": "n", "components": [{"type": "Widget", "speed": 1e999}]}]})");
    Write("assets/rules/Range.json", R"({"type": "TestRule", "limit": 1e999})");
    // Declared outside the macro, which runs its statement in a block of its own, so that the
    // result can be read afterwards.
    std::vector<std::string> problems;
    ASSERT_NO_THROW(problems = Content::Validate(root.string()));
    auto has = [&](const std::string& a, const std::string& b) {
        for (auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("build.json", "'../../../../elsewhere/x' is not a plain name"));
    EXPECT_TRUE(has("build.json", "'/etc/passwd' is not a plain name"));
    EXPECT_TRUE(has("build.json", "has no scenes/nnnn"));
    EXPECT_TRUE(has("scenes/Deep.json", "nested more than"));
    EXPECT_TRUE(has("scenes/Huge.json", "not valid JSON"));
    EXPECT_TRUE(has("assets/rules/Range.json", "not valid JSON"));
    EXPECT_TRUE(has("scenes/Main.json", "key \"name\" appears twice"));
    EXPECT_TRUE(has("Widget.baseValue", "out of range"));
    EXPECT_TRUE(has("Widget.speed", "out of range"));
}

TEST_F(ContentFixture, AVeryLongReferenceIsRefusedAtOnce) {
    std::string ref;
    // A million repeats of three characters make a reference of 3,000,000 characters, far above
    // the 1024 allowed.
    for (int i = 0; i < 1000000; ++i) ref += "../";
    Write("scenes/Main.json", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Widget", "target": ")" +
                                  ref + R"("}]}]})");
    World w;
    w.SetLifecycleSuppressed(true);
    LoadContext ctx("scenes/Main.json");
    const auto start = std::chrono::steady_clock::now();
    // BuildScene is called directly because it fills a context that the test can read, whereas
    // LoadSceneNow reports only success or failure.
    EXPECT_FALSE(Content::BuildScene("Main", w, w.activeScene(), ctx));
    // The limit is wide so that a slow machine still passes, yet far below the minutes that
    // quadratic work would need.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "was minutes when quadratic";
    ASSERT_FALSE(ctx.errors().empty());
    EXPECT_NE(ctx.errors().front().find("at most 1024 characters"), std::string::npos) << ctx.errors().front();
    // A reference below the cap made of many path segments resolves in one pass.
    std::string deep = "a";
    // Gives 601 characters in 301 segments, below the cap, so the path is really walked and not
    // refused for its length. Object a has no child x, so the result is null.
    for (int i = 0; i < 300; ++i) deep += "/x";
    EXPECT_EQ(ctx.FindObject(deep), nullptr);
}
