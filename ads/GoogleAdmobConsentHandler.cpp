/*
 * Carries the consent flow through two flags that Update polls, updated_ for the server's answer
 * and formChecked_ for the end of the form step. The callbacks record results and set a flag,
 * while logging, storing the key and raising the completion event are left to Update.
 * RequestConsent starts the flow, and the chosen option goes to the shared client before the
 * second flag is set.
 */
#include "ads/GoogleAdmobConsentHandler.h"

#include "ads/AdsController.h"
#include "ads/ConsentFormPanel.h"
#include "ads/ConsentService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/ConsentClient.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

void GoogleAdmobConsentHandler::RequestConsent(bool isUnderage) {
    if (!AdsController::GetInstance()) PrintLog::Warning("GoogleAdmobConsentHandler: no AdsController in the loaded scenes");
    // Kept because the form opens in a later Update, when the argument is gone.
    underAge_ = isUnderage;
    engine::Ref<GoogleAdmobConsentHandler> self(this);
    ConsentService::For(gameObject().world()).RequestConsentInfoUpdate(isUnderage, [self](std::string error) {
        GoogleAdmobConsentHandler* h = self.Get();
        if (!h) return;
        h->consentError_ = std::move(error);
        h->updated_ = true;
    });
}

// Clears the client's information and the stored key together, so the key doesn't outlast the
// consent it stands for.
void GoogleAdmobConsentHandler::ResetConsentData() {
    ConsentService::For(gameObject().world()).ResetConsentInformation();
    engine::PlayerPrefs::DeleteKey(SaveKeys::Consent);
}

void GoogleAdmobConsentHandler::Update() {
    // The client is made on first use, so this may create it even before RequestConsent is called.
    engine::sdk::ConsentClient& client = ConsentService::For(gameObject().world());
    if (updated_) {
        // Cleared first, so one answer opens the form once and not on each frame.
        updated_ = false;
        // Offline is the usual case of a desktop game: logged, not warned about.
        if (!consentError_.empty()) PrintLog::Log("Consent information: " + consentError_);
        if (!client.formRequired()) {
            formError_.clear();
            // The block below picks this up in the same Update, so a flow that needs no form ends
            // without waiting another frame.
            formChecked_ = true;
        } else if (ConsentFormPanel* form = consentForm.Get()) {
            engine::Ref<GoogleAdmobConsentHandler> self(this);
            form->Show(underAge_, false, [self](engine::sdk::ConsentChoice choice) {
                GoogleAdmobConsentHandler* h = self.Get();
                if (!h) return;
                // The client must have the choice before formChecked_ is set, because
                // CanRequestAds is asked once that flag is seen.
                ConsentService::For(h->gameObject().world()).SetChoice(choice);
                h->formError_ = choice == engine::sdk::ConsentChoice::Unknown ? "the form was closed without a choice" : "";
                h->formChecked_ = true;
            });
        } else {
            // Treated as a form error, since no callback would ever come to end the flow.
            formError_ = "the consent form is missing from the scene";
            formChecked_ = true;
        }
    }
    if (formChecked_) {
        formChecked_ = false;
        if (!formError_.empty()) {
            PrintLog::Warning("Consent form: " + formError_);
        } else if (client.CanRequestAds()) {
            // Written before the event, so a listener that reads the key finds it. When ads may
            // not be requested, the key is left as it was and the flow still completes.
            engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
        }
        OnConsentCompleted.Raise();
    }
}

void GoogleAdmobConsentHandler::Describe(engine::Fields<GoogleAdmobConsentHandler>& f) {
    f("consentForm", &GoogleAdmobConsentHandler::consentForm);
}

ZEN_COMPONENT(GoogleAdmobConsentHandler);

}  // namespace GamePackages::Ads
