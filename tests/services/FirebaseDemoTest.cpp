// The services test screen: the remote default it sets, the colour it takes from "TestColor"
// 0.1 s later, and what its buttons log.
#include "tests/services/ServicesFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseDemo.h"
#include "shell/save/SaveKeys.h"

using testnet::Answer;

// Runs the services test screen in a small world with a remote value controller, a colour swatch
// and three buttons. The controller's authored entries feed the swatch and the print button, while
// the level and crash buttons pass through the analytics client, whose events end at a local
// server. Open builds all of this anew and has to come before a test uses the screen's pointers.
// The colour parser is also tested by itself.
class FirebaseDemoTest : public ServicesTest {
protected:
    testnet::LocalHttpServer server;
    RemoteConfigController* remote = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Button *level = nullptr, *crash = nullptr, *print = nullptr;
    FirebaseDemo* demo = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        server.Post("/events", [](auto&) { return Answer(200, "{}"); });
        server.Post("/reports", [](auto&) { return Answer(200, "{}"); });
        server.Get("/config", [](auto&) { return Answer(200, R"({"state":"NO_TEMPLATE"})"); });
    }
    // The screen with "TestColor" authored as `color` (no entry when null).
    void Open(const char* color) {
        engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
        Start(SettingsFor(server));
        services::OnlineServices::For(*world).analytics().SetCollectionEnabled(true);
        world->CreateObject("Analytics")->AddComponent<AnalyticsController>();
        engine::GameObject* remoteObject = world->CreateObject("Remote");
        // Inactive until its entries are filled in, so the controller finds them when it wakes.
        remoteObject->SetActive(false);
        remote = remoteObject->AddComponent<RemoteConfigController>();
        // Null leaves the entry out altogether, which is a different case from an entry with empty
        // text.
        if (color) remote->remoteData.emplace_back("TestColor", color);
        remote->remoteData.emplace_back("TestString", "authored text");
        remoteObject->SetActive(true);
        image = world->CreateObject("Swatch")->AddComponent<engine::ui::Image>();
        image->color = glm::vec4(0.5f);
        level = world->CreateObject("Level")->AddComponent<engine::ui::Button>();
        crash = world->CreateObject("Crash")->AddComponent<engine::ui::Button>();
        print = world->CreateObject("Print")->AddComponent<engine::ui::Button>();
        engine::GameObject* demoObject = world->CreateObject("Demo");
        // The demo must not start before its target and buttons are assigned, so it is activated
        // last.
        demoObject->SetActive(false);
        demo = demoObject->AddComponent<FirebaseDemo>();
        demo->colorTarget = image;
        demo->levelButton = level;
        demo->crashButton = crash;
        demo->printButton = print;
        demoObject->SetActive(true);
    }
};

TEST_F(FirebaseDemoTest, SetsTheDefaultAndColoursTheTarget0_1sLater) {
    Open("#336699cc");
    RunFrames(1);
    EXPECT_EQ(remote->defaults["TestString"], "This is a test string");
    RunFrames(3);  // 0.05 s
    EXPECT_EQ(image->color, glm::vec4(0.5f)) << "not before 0.1 s";
    // Nine frames in all, 9/60 = 0.15 s, so the 0.1 s delay is over.
    RunFrames(5);  // 0.15 s
    // Two hex digits make one channel: 0x33 is 51, and 51/255 = 0.2. The last pair is the alpha,
    // 0xcc = 204, giving 0.8.
    EXPECT_NEAR(image->color.r, 0x33 / 255.0f, 1e-6);
    EXPECT_NEAR(image->color.g, 0x66 / 255.0f, 1e-6);
    EXPECT_NEAR(image->color.b, 0x99 / 255.0f, 1e-6);
    EXPECT_NEAR(image->color.a, 0xcc / 255.0f, 1e-6);
}

TEST_F(FirebaseDemoTest, BadOrMissingColourTextKeepsTheColour) {
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* text : {"red", "#12345", "#GG0000", "#1234567", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(text ? text : "(no entry)");
        // The log grows over the loop, so only entries after this point count; otherwise the first
        // text's message would satisfy the later ones.
        const std::size_t from = log.All().size();
        Open(text);
        RunFrames(10);
        EXPECT_EQ(image->color, glm::vec4(0.5f));
        EXPECT_TRUE(Logged("the colour is kept", from));
    }
}

TEST_F(FirebaseDemoTest, HtmlColourText) {
    EXPECT_EQ(FirebaseDemo::ParseHtmlColor("#FF0000"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(FirebaseDemo::ParseHtmlColor("#00ff0080")->g, 1.0f);
    EXPECT_NEAR(FirebaseDemo::ParseHtmlColor("#00ff0080")->a, 128 / 255.0f, 1e-6);
    // The last three have six characters after the first "#", so length alone does not decide:
    // each must be a hex digit. A plain number parser would accept the minus sign.
    for (const char* bad : {"FF0000", "#FF000", "#FF00000", "#FF00 0", "#-10000", "##FF0000"})
        EXPECT_FALSE(FirebaseDemo::ParseHtmlColor(bad)) << bad;
}

TEST_F(FirebaseDemoTest, ButtonsLogTheLevelTheCrashAndTheRemoteValue) {
    Open("#000000");
    RunFrames(1);
    level->Press();
    crash->Press();
    print->Press();
    // The authored entry wins over the default "This is a test string" that the demo sets for the
    // same key.
    EXPECT_TRUE(Logged("Remote value TestString: authored text"));
    const auto& crashLog = services::OnlineServices::For(*world).analytics().crashLog();
    ASSERT_FALSE(crashLog.empty());
    EXPECT_EQ(crashLog.back(), "TEST CRASH");

    services::OnlineServices::For(*world).analytics().Flush();
    ASSERT_TRUE(RunUntil([&] { return server.CountFor("/events") >= 1; }));
    nlohmann::json level_completed;
    // Searches every batch, because the event may follow automatic ones or arrive in a later post.
    for (const auto& request : server.Received()) {
        if (request.path != "/events") continue;
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) continue;
        for (const auto& e : body["events"])
            if (e["name"] == "Level_Completed") level_completed = e;
    }
    ASSERT_TRUE(level_completed.is_object());
    EXPECT_EQ(level_completed["params"]["level_name"], "level1");
    EXPECT_EQ(level_completed["params"]["level_type"], "hard");
    EXPECT_DOUBLE_EQ(level_completed["params"]["level_time"].get<double>(), 14.23);

    // Destroying the screen releases its listeners: a later click logs nothing.
    world->Destroy(&demo->gameObject());
    // Destruction takes effect with the frame, so it has to pass before the click. The button is
    // an object of its own and can still be pressed.
    RunFrames(1);
    crash->Press();
    // Still the single "TEST CRASH" line from the first press.
    EXPECT_EQ(crashLog.size(), 1u);
}
