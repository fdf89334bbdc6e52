/*
 * Leads the player through the privacy steps at start: policy panel, age panel, consent request,
 * then the start of the main part. Steps already answered in stored preferences are skipped. The
 * end of the consent step only sets pending_; the next Update raises onConsentHandled and starts
 * the EUValidator. Two language buttons work beside this chain and do not affect it.
 */
#include "ads/PrivacyPolicyController.h"

#include "ads/AdSettings.h"
#include "ads/AgeVerification.h"
#include "ads/EUValidator.h"
#include "ads/GoogleAdmobConsentHandler.h"
#include "shell/localization/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/Selectable.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

// The subscriptions come before ViewPrivacy, because with policy and age already stored that call
// goes straight on to the consent request, whose completion must find its listener. The lambdas
// hold a bare this, so OnDestroy has to release them; the age event is static and does not belong
// to this component.
void PrivacyPolicyController::Start() {
    if (engine::ui::Button* b = policyButton.Get())
        policyLink_ = b->onClick.Subscribe([this] { OpenPrivacyPolicy(); });
    if (GoogleAdmobConsentHandler* h = consentHandler.Get())
        consentLink_ = h->OnConsentCompleted.Subscribe([this] { OnConsentHandled(); });
    ageLink_ = AgeVerification::OnAgeVerified().Subscribe([this] { OnAgeGiven(); });
    if (engine::ui::Button* b = english.Get()) enLink_ = b->onClick.Subscribe([this] { SetEnglish(); });
    if (engine::ui::Button* b = hindi.Get()) hiLink_ = b->onClick.Subscribe([this] { SetHindi(); });
    MarkLanguage(LanguageManager::CurrentOrStored() == ELanguage::English);
    if (viewOnStart) ViewPrivacy();
}

void PrivacyPolicyController::OnDestroy() {
    consentLink_.Reset();
    ageLink_.Reset();
    policyLink_.Reset();
    enLink_.Reset();
    hiLink_.Reset();
    contLink_.Reset();
}

// The presence of the key counts, not its value. Repeated calls are possible, and the test of
// contLink_ keeps the continue button from being subscribed twice.
void PrivacyPolicyController::ViewPrivacy() {
    if (engine::PlayerPrefs::HasKey(SaveKeys::PolicyKey)) {
        if (AgeVerification::AgeAlreadyVerified()) OnAgeGiven();
        else if (engine::GameObject* p = agePanel.Get()) p->SetActive(true);
        return;
    }
    if (engine::GameObject* p = policyPanel.Get()) p->SetActive(true);
    if (engine::ui::Button* b = cont.Get(); b && !contLink_)
        contLink_ = b->onClick.Subscribe([this] { ContinueButtonHandler(); });
}

// The acceptance is stored before the age is given, so a player who quits at the age panel gets
// that panel next time and not the policy again.
void PrivacyPolicyController::ContinueButtonHandler() {
    engine::PlayerPrefs::SetInt(SaveKeys::PolicyKey, 1);
    if (engine::GameObject* p = policyPanel.Get()) p->SetActive(false);
    if (engine::GameObject* p = agePanel.Get()) p->SetActive(true);
}

void PrivacyPolicyController::OnAgeGiven() {
    if (engine::GameObject* p = agePanel.Get()) p->SetActive(false);
    ATTConfirmed();
}

void PrivacyPolicyController::ATTConfirmed() {
    if (asked_) return;  // the age event and a later call may both come: one consent request
    asked_ = true;
    const int age = AgeVerification::StoredAge();
    if (GoogleAdmobConsentHandler* h = consentHandler.Get()) h->RequestConsent(age < kAgeOfConsent);
    else OnConsentHandled();  // no consent step in this scene: go on
}

// Leaves the work to Update, so it does not run inside the consent handler's event. Several calls
// before the next Update lead to one run.
void PrivacyPolicyController::OnConsentHandled() { pending_ = true; }

void PrivacyPolicyController::Update() {
    if (!pending_) return;
    // Cleared before the listeners run, so a call of OnConsentHandled made by one of them is kept
    // for the next frame.
    pending_ = false;
    handled_ = true;
    PrintLog::Log("trying to load main menu ");
    onConsentHandled.Invoke();
    if (EUValidator* eu = EUValidator::GetInstance()) eu->StartActions();
    else PrintLog::Warning("PrivacyPolicyController: no EUValidator; the online services and the ads stay off");
}

void PrivacyPolicyController::OpenPrivacyPolicy() {
    const std::string url = AdSettings::For(gameObject().world()).privacyPolicyUrl;
    if (url.empty()) {
        PrintLog::Warning("No privacy-policy address is set (consent.privacyPolicyUrl in the service settings)");
        return;
    }
    std::string error;
    if (!engine::sdk::UrlOpener::Open(url, error)) PrintLog::Warning("The privacy policy was not opened: " + error);
}

// The button of the current language is disabled and the other enabled. At start, any stored
// language other than English counts as Hindi here.
void PrivacyPolicyController::MarkLanguage(bool englishChosen) {
    if (engine::ui::Button* b = english.Get()) b->SetInteractable(!englishChosen);
    if (engine::ui::Button* b = hindi.Get()) b->SetInteractable(englishChosen);
}

void PrivacyPolicyController::SetEnglish() {
    MarkLanguage(true);
    if (LanguageManager* m = LanguageManager::Instance()) m->ChangeLanguage(ELanguage::English);
}

void PrivacyPolicyController::SetHindi() {
    MarkLanguage(false);
    if (LanguageManager* m = LanguageManager::Instance()) m->ChangeLanguage(ELanguage::Hindi);
}

void PrivacyPolicyController::Describe(engine::Fields<PrivacyPolicyController>& f) {
    f("cont", &PrivacyPolicyController::cont);
    f("policyPanel", &PrivacyPolicyController::policyPanel);
    f("agePanel", &PrivacyPolicyController::agePanel);
    f("english", &PrivacyPolicyController::english);
    f("hindi", &PrivacyPolicyController::hindi);
    f("consentHandler", &PrivacyPolicyController::consentHandler);
    f("policyButton", &PrivacyPolicyController::policyButton);
    f("onConsentHandled", &PrivacyPolicyController::onConsentHandled);
    f("viewOnStart", &PrivacyPolicyController::viewOnStart);
}

ZEN_COMPONENT(PrivacyPolicyController);

namespace {
// Initialising this constant runs the registration at program start. The class and method are
// given as text, so a rename has to be made in these strings as well.
const bool registered = [] {
    engine::MethodRegistry::Register("PrivacyPolicyController", "ViewPrivacy", &PrivacyPolicyController::ViewPrivacy);
    return true;
}();
}  // namespace

}  // namespace GamePackages::Ads
