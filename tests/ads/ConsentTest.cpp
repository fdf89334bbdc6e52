// The splash's privacy notice, age entry and consent flow against a local consent server (or
// none: offline), the stored keys, the under-age tag and the EEA answer.
#include "tests/ads/AdsFixture.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "ads/AdSettings.h"
#include "ads/AgeVerificationManager.h"
#include "ads/ConsentFormPanel.h"
#include "ads/ConsentService.h"
#include "ads/EUValidator.h"
#include "ads/GoogleAdmobConsentHandler.h"
#include "ads/GoogleAdmobPrivacyPanelHandler.h"
#include "ads/UmpErrorPanel.h"
#include "ads/PrivacyPolicyController.h"
#include "engine/sdk/ConsentClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/save/SaveKeys.h"
#include "tests/engine/net/support/LocalHttpServer.h"

using namespace GamePackages::Ads;

// Builds the splash's panels, form and handlers by hand, so a test can press the buttons directly
// and read the stored keys. `handled` counts how often the flow lets the game go on, which should
// be once for a start.
class ConsentTest : public AdsTest {
protected:
    PrivacyPolicyController* privacy = nullptr;
    GoogleAdmobConsentHandler* handler = nullptr;
    ConsentFormPanel* form = nullptr;
    AgeVerificationManager* age = nullptr;
    engine::ui::InputField* field = nullptr;
    engine::GameObject *policyPanel = nullptr, *agePanel = nullptr;
    engine::ui::Button *cont = nullptr, *yes = nullptr, *no = nullptr;
    // Open does not reset it; tests that open the splash in a loop do so themselves.
    int handled = 0;

    // The splash's consent objects; `consentUrl` empty: offline.
    void Open(const std::string& consentUrl = "") {
        // Has to come first because it replaces the world. The store is kept, so keys written
        // before Open act as the state of an earlier start.
        Start();
        AdSettings settings;
        settings.consentUrl = consentUrl;
        // Installed before the consent components are created, so the address is there when they
        // ask for it.
        AdSettings::Install(*world, settings);
        policyPanel = world->CreateObject("Policy");
        policyPanel->SetActive(false);
        cont = Child("Continue", policyPanel)->AddComponent<engine::ui::Button>();
        agePanel = world->CreateObject("Age");
        // The panel is inactive before its manager is added, so the input field is assigned before
        // the manager first becomes active. The form below follows the same order.
        agePanel->SetActive(false);
        engine::GameObject* fieldObject = Child("Field", agePanel);
        field = fieldObject->AddComponent<engine::ui::InputField>();
        age = agePanel->AddComponent<AgeVerificationManager>();
        age->ageInputField = field;
        engine::GameObject* formObject = world->CreateObject("Form");
        yes = Child("Yes", formObject)->AddComponent<engine::ui::Button>();
        no = Child("No", formObject)->AddComponent<engine::ui::Button>();
        formObject->SetActive(false);
        form = formObject->AddComponent<ConsentFormPanel>();
        form->personalizedButton = yes;
        form->nonPersonalizedButton = no;
        engine::GameObject* root = world->CreateObject("Consent");
        root->AddComponent<EUValidator>();
        handler = root->AddComponent<GoogleAdmobConsentHandler>();
        handler->consentForm = form;
        privacy = root->AddComponent<PrivacyPolicyController>();
        privacy->cont = cont;
        privacy->policyPanel = policyPanel;
        privacy->agePanel = agePanel;
        privacy->consentHandler = handler;
        privacy->onConsentHandled.AddListener([this] { ++handled; });
    }
    void RealFrames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            // The server answers in real time while frames are simulated. The short sleep gives it
            // a chance: 1.5 s is 90 frames and at least 27 ms of real time.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    void EnterAge(const std::string& text) {
        field->SetText(text);
        // Calls the check directly, without the panel's OK button.
        age->CheckInputAge();
    }
};

TEST_F(ConsentTest, FirstStartOfflineGoesNoticeAgeFormThenTheMenu) {
    Open();
    Frames(2);
    EXPECT_TRUE(policyPanel->activeSelf());
    EXPECT_FALSE(agePanel->activeSelf());
    cont->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::PolicyKey), 1);
    // The press stores the key and swaps the panels in the same call; no frame is stepped in
    // between.
    EXPECT_FALSE(policyPanel->activeSelf());
    ASSERT_TRUE(agePanel->activeSelf());
    Frames(2);

    // Zero in either spelling and a blank entry are refused: nothing is stored, and the field is
    // emptied for another try.
    for (const char* rejected : {"00", "0", ""}) {
        EnterAge(rejected);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::AgeVerification)) << rejected;
        EXPECT_EQ(field->text(), "") << rejected;
    }
    // Digits alone are kept, and no more than two: 1, 5 and 9 are found, and the 9 is dropped.
    EXPECT_EQ(AgeVerificationManager::Filter("1a-5x9"), "15");
    // 15 is the highest age that still counts as under age, so the form must appear without its
    // personalised choice.
    EnterAge("15");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::CurrentPlayerAge), 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::AgeVerification), 1);
    EXPECT_FALSE(agePanel->activeSelf());

    Frames(3);  // offline: the form is shown (privacy by default)
    ASSERT_TRUE(form->showing());
    EXPECT_FALSE(yes->gameObject().activeSelf()) << "under 16: no personalised choice";
    // The game is held back for as long as the form waits for an answer.
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::Consent)) << "nothing before consent";
    no->Press();
    Frames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::Consent), 1);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(Logged("trying to load main menu "));
    EXPECT_EQ(ConsentService::For(*world).choice(), engine::sdk::ConsentChoice::NonPersonalized);
}

TEST_F(ConsentTest, NoticeAcceptedButNoAgeShowsTheAgePanelAndALaterStartGoesStraightOn) {
    // The state of a player who accepted the notice and left before giving an age.
    engine::PlayerPrefs::SetInt(SaveKeys::PolicyKey, 1);
    Open();
    Frames(2);
    EXPECT_FALSE(policyPanel->activeSelf());
    EXPECT_TRUE(agePanel->activeSelf());

    engine::PlayerPrefs::SetInt(SaveKeys::AgeVerification, 1);
    engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, 30);
    // With notice, age and choice all stored, the next Open has nothing left to ask.
    engine::PlayerPrefs::SetString(engine::sdk::ConsentClient::kChoiceKey, "personalized");
    Open();
    Frames(4);
    EXPECT_FALSE(agePanel->activeSelf());
    EXPECT_FALSE(form->showing()) << "a stored choice needs no form";
    // The first Open stopped at the age panel and added nothing, so this one comes from the
    // second.
    EXPECT_EQ(handled, 1);
}

TEST_F(ConsentTest, TheServerDecidesTheFormAndGetsTheUnderAgeTag) {
    struct Case {
        int age;
        bool formRequired;
    };
    // The first two cases sit on either side of the age limit: 15 sends the tag as true, 16 as
    // false. The third keeps 16 and lets the server ask for the form.
    for (const Case c : {Case{15, false}, Case{16, false}, Case{16, true}}) {
        testnet::LocalHttpServer server;
        server.Post("/consent", [c](const testnet::ReceivedRequest&) {
            return testnet::Answer(200, nlohmann::json{{"formRequired", c.formRequired}, {"privacyOptionsRequired", true}}.dump());
        });
        // Drops what the previous case stored. A choice left over would let the flow pass without
        // the form.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetInt(SaveKeys::PolicyKey, 1);
        engine::PlayerPrefs::SetInt(SaveKeys::AgeVerification, 1);
        engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, c.age);
        handled = 0;
        Open(server.Url("/consent"));
        RealFrames(1.5);
        // An assertion, not an expectation, because the next line reads the first received request
        // and would run past the end if none had come.
        ASSERT_EQ(server.CountFor("/consent"), 1u);
        EXPECT_EQ(nlohmann::json::parse(server.Received()[0].body)["underAgeOfConsent"], c.age < 16);
        EXPECT_EQ(form->showing(), c.formRequired);
        // Without a form the flow has already gone on by itself; with one it waits for this press.
        // Both ways end with one `handled` and the stored consent key.
        if (c.formRequired) {
            yes->Press();
            Frames(3);
            EXPECT_EQ(ConsentService::For(*world).choice(), engine::sdk::ConsentChoice::Personalized);
        }
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::Consent), 1);
        // The world goes before the server leaves its scope, so no consent request outlives the
        // server it talks to.
        world.reset();
    }
}

TEST_F(ConsentTest, AFailingConsentServerShowsTheFormAndTheGameGoesOn) {
    // Three ways to fail: an error status, a success status with JSON cut off before its closing
    // brace, and a server that accepts the request but stays silent.
    testnet::LocalHttpServer server;
    server.Post("/500", [](const testnet::ReceivedRequest&) { return testnet::Answer(500, ""); });
    server.Post("/garbage", [](const testnet::ReceivedRequest&) { return testnet::Answer(200, "{\"formRequired\": 1"); });
    testnet::SilentServer silent;
    for (const std::string& url : {server.Url("/500"), server.Url("/garbage"), silent.Url("/consent")}) {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetInt(SaveKeys::PolicyKey, 1);
        engine::PlayerPrefs::SetInt(SaveKeys::AgeVerification, 1);
        engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, 20);
        handled = 0;
        Open(url);
        const auto t0 = std::chrono::steady_clock::now();
        // (the silent server is cut off by the consent client's 6 s time-out)
        while (!form->showing() && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(9)) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(9)) << url;
        ASSERT_TRUE(form->showing()) << url;
        EXPECT_TRUE(Logged("Consent information: consent server")) << url;
        // The form must still work after a failed request: one press stores the choice and lets
        // the game go on.
        no->Press();
        Frames(3);
        EXPECT_EQ(handled, 1) << url;
        world.reset();
    }
}

TEST_F(ConsentTest, TheSettingsButtonReopensThePrivacyOptions) {
    struct Case {
        // Also decides whether the settings get an address at all; without one the client counts
        // as offline.
        const char* reply;  // null: offline
        bool shown, clickable;
    };
    // Offline the button stays, so the player can still change the choice. With an answer,
    // privacyOptionsRequired decides, even though formRequired is false in both replies.
    for (const Case c : {Case{nullptr, true, true}, Case{R"({"formRequired": false, "privacyOptionsRequired": true})", true, true},
                         Case{R"({"formRequired": false, "privacyOptionsRequired": false})", false, false}}) {
        testnet::LocalHttpServer server;
        if (c.reply) server.Post("/consent", [c](const testnet::ReceivedRequest&) { return testnet::Answer(200, c.reply); });
        engine::PlayerPrefs::Close();
        // Starts from the opposite choice, so Personalized at the end proves that the reopened
        // form replaced it.
        engine::PlayerPrefs::SetString(engine::sdk::ConsentClient::kChoiceKey, "non_personalized");
        engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, 30);
        Start();
        AdSettings settings;
        if (c.reply) settings.consentUrl = server.Url("/consent");
        AdSettings::Install(*world, settings);
        engine::GameObject* formObject = world->CreateObject("Options");
        engine::ui::Button* personal = Child("Yes", formObject)->AddComponent<engine::ui::Button>();
        engine::ui::Button* close = Child("Close", formObject)->AddComponent<engine::ui::Button>();
        Child("No", formObject)->AddComponent<engine::ui::Button>();
        formObject->SetActive(false);
        auto* options = formObject->AddComponent<ConsentFormPanel>();
        options->personalizedButton = personal;
        options->closeButton = close;
        engine::GameObject* settingsPanel = world->CreateObject("Settings");
        // Kept inactive while the handler gets its button and form, so both are set when the panel
        // first becomes active below.
        settingsPanel->SetActive(false);
        engine::ui::Button* button = Child("PrivacyButton", settingsPanel)->AddComponent<engine::ui::Button>();
        auto* privacyHandler = settingsPanel->AddComponent<GoogleAdmobPrivacyPanelHandler>();
        privacyHandler->_privacyButton = button;
        privacyHandler->privacyForm = options;
        settingsPanel->SetActive(true);  // the settings open
        // Real pauses again, as the button's state may depend on the server's reply.
        RealFrames(1);
        EXPECT_EQ(button->gameObject().activeSelf(), c.shown) << (c.reply ? c.reply : "offline");
        EXPECT_EQ(button->IsInteractable(), c.clickable) << (c.reply ? c.reply : "offline");
        // A hidden button is not pressed; for that case the two checks above are the whole test.
        if (c.clickable) {
            button->Press();
            ASSERT_TRUE(options->showing());
            EXPECT_TRUE(close->gameObject().activeSelf()) << "the privacy options can be left as they are";
            // The age of 30 stored above leaves the personalised choice open here.
            personal->Press();
            EXPECT_EQ(ConsentService::For(*world).choice(), engine::sdk::ConsentChoice::Personalized);
        }
        world.reset();
    }
}

TEST(EUValidatorTest, ReadsTheEeaAnswer) {
    // The result is 0 for outside the area, 1 for inside or unknown, and -1 when the answer cannot
    // be read.
    EXPECT_EQ(EUValidator::ReadEea(R"({"is_request_in_eea_or_unknown":false})"), 0);
    // White space before the object and after the colon is accepted.
    EXPECT_EQ(EUValidator::ReadEea("  \n{\"is_request_in_eea_or_unknown\":   false}"), 0);
    EXPECT_EQ(EUValidator::ReadEea(R"({"is_request_in_eea_or_unknown":true})"), 1);
    // A value that is neither true nor false counts as inside, the stricter reading.
    EXPECT_EQ(EUValidator::ReadEea(R"({"is_request_in_eea_or_unknown":"maybe"})"), 1);
    // A space before the colon makes the answer unreadable although it is valid JSON: the key is
    // matched as text together with its colon.
    EXPECT_EQ(EUValidator::ReadEea(R"({"is_request_in_eea_or_unknown" : false})"), -1);
    EXPECT_EQ(EUValidator::ReadEea("<html>"), -1);
}
