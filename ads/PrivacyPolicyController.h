#pragma once
// PrivacyPolicyController: the splash's privacy notice, age entry and consent, in this order.
//
// ViewPrivacy(): with the notice accepted ("Policy_Key") and an age stored ("AGE_VERIFICATION" =
// 1) it goes straight to the consent step; with the notice accepted only, the age panel; else the
// notice, whose Continue stores "Policy_Key" = 1 and shows the age panel. A stored age asks for
// consent with the under-age tag (age < 16). When consent handling completes, the next frame logs
// "trying to load main menu ", raises onConsentHandled (the scene binds the main-menu load to it)
// and starts the services (EUValidator::StartActions: five seconds later the ad controller).
//
// The splash runs ViewPrivacy when its animation ends (viewOnStart false); with viewOnStart it
// runs on the first frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"

namespace GamePackages::Ads {

class GoogleAdmobConsentHandler;

class PrivacyPolicyController : public engine::Component {
public:
    engine::Ref<engine::ui::Button> cont;
    engine::Ref<engine::GameObject> policyPanel;
    engine::Ref<engine::GameObject> agePanel;
    engine::Ref<engine::ui::Button> english;
    engine::Ref<engine::ui::Button> hindi;
    engine::Ref<GoogleAdmobConsentHandler> consentHandler;
    engine::Ref<engine::ui::Button> policyButton;
    engine::SerializedEvent<> onConsentHandled;
    bool viewOnStart = true;
    static constexpr int kAgeOfConsent = 16;

    void ViewPrivacy();
    void OnAgeGiven();
    void ATTConfirmed();
    void OnConsentHandled();
    void OpenPrivacyPolicy();
    void SetEnglish();
    void SetHindi();
    void ContinueButtonHandler();
    bool consentHandled() const { return handled_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<PrivacyPolicyController>& f);

private:
    void MarkLanguage(bool englishChosen);
    bool pending_ = false;
    bool handled_ = false;
    bool asked_ = false;
    engine::Subscription ageLink_;
    engine::Subscription consentLink_;
    engine::Subscription contLink_, enLink_, hiLink_, policyLink_;
};

}  // namespace GamePackages::Ads
