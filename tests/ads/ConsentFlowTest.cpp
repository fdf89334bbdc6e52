// A first start through the real splash: the privacy notice, the age entry and the consent form
// by taps, then the main menu, and five seconds later the ad controller with child-directed,
// non-personalised requests for a young player. Nothing of the ad layer runs before.
#include "tests/flows/FlowFixture.h"

#include "ads/AdsController.h"
#include "ads/AgeVerificationManager.h"
#include "ads/ConsentFormPanel.h"
#include "ads/GoogleAdsController.h"
#include "ads/PrivacyPolicyController.h"
#include "engine/ui/InputField.h"

namespace {

class ConsentFlowTest : public flows::FlowFixture {
protected:
    engine::GameObject* Object(const std::string& name) const {
        for (auto* t : world->FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    engine::ui::Button* ButtonIn(GamePackages::Ads::ConsentFormPanel* form, bool personalized) const {
        return personalized ? form->personalizedButton.Get() : form->nonPersonalizedButton.Get();
    }
};

TEST_F(ConsentFlowTest, AFirstStartAsksNoticeAgeAndConsentBeforeTheMenu) {
    using namespace GamePackages::Ads;
    StartGame(false);
    // Time for the splash to bring up the notice.
    StepSeconds(2.5);
    auto* privacy = world->FindObjectOfType<PrivacyPolicyController>();
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->policyPanel.Get() && privacy->policyPanel.Get()->activeSelf()) << "the notice after the splash";
    // Three idle seconds show that no timer carries the player past the notice.
    StepSeconds(3);
    EXPECT_EQ(Active(), "Splash_template") << "the notice waits for the player";
    Tap(privacy->cont.Get());
    Step(2);
    ASSERT_TRUE(privacy->agePanel.Get()->activeSelf());
    auto* age = privacy->agePanel.Get()->GetComponent<AgeVerificationManager>();
    ASSERT_NE(age, nullptr);
    // Nine is below the age of consent, which decides two later checks: the personalised button is
    // hidden and the ad requests are child-directed.
    age->ageInputField.Get()->SetText("9");
    Tap(age->okButton.Get());
    Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::CurrentPlayerAge), 9);

    auto* form = world->FindObjectOfType<ConsentFormPanel>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->showing()) << "offline, the form is shown";
    EXPECT_FALSE(form->personalizedButton.Get()->gameObject().activeSelf());
    auto* ads = AdsController::GetInstance();
    ASSERT_NE(ads, nullptr) << "the ad layer lives from the splash on";
    // The controller object already exists here, so its mere presence must not be taken as a sign
    // that ads have started.
    EXPECT_FALSE(ads->initialized()) << "nothing before consent";
    // Takes the non-personalised button, the one choice left to this player.
    Tap(ButtonIn(form, false));
    ASSERT_TRUE(WaitForScene("Main_Menu_template", 1.0f));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::Consent), 1);

    // Checks both sides of the five seconds. The scene wait takes at most 1 s, so 1 + 4 stays
    // within the delay, and 1.5 s more makes at least 5.5 s.
    StepSeconds(4.0f);
    EXPECT_FALSE(ads->initialized());
    StepSeconds(1.5f);
    EXPECT_TRUE(ads->initialized()) << "five seconds after consent";
    // The controller counts as initialised before its adapters have started, so the network
    // controller needs this further time to start and load a rewarded ad.
    StepSeconds(9.0f);
    auto* google = world->FindObjectOfType<GoogleAdsController>(true);
    ASSERT_NE(google, nullptr);
    EXPECT_TRUE(google->initialized());
    EXPECT_TRUE(google->childDirected());
    EXPECT_EQ(google->ClientKind(), "house");
    EXPECT_TRUE(google->IsRewardAdLoaded());
}

}  // namespace
