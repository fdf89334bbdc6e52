/*
 * Runs the settings button that reopens the consent choice. Each enabling refreshes the button
 * from the shared client's status; the first one also attaches the click listener and, if the
 * client has no update yet, asks for one whose answer refreshes the button again. A click opens
 * the form, a real choice goes to the client and the player prefs, and FormDismissed then brings
 * the button up to date.
 */
#include "ads/GoogleAdmobPrivacyPanelHandler.h"

#include "ads/AgeVerification.h"
#include "ads/ConsentFormPanel.h"
#include "ads/ConsentService.h"
#include "ads/UmpErrorPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/ConsentClient.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

using engine::sdk::PrivacyOptionsRequirementStatus;

namespace {
const char* StatusName(PrivacyOptionsRequirementStatus s) {
    switch (s) {
        case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required: return "Required";
        default: return "Unknown";
    }
}
}  // namespace

void GoogleAdmobPrivacyPanelHandler::OnEnable() {
    // Reset at each enabling, so the error panel opens only for an error that follows a click made
    // since then.
    clicked_ = false;
    Init();
    // Runs even while the request from Init is pending: the button shows the status known so far
    // and the answer corrects it later.
    RefreshButtonStatus();
}

void GoogleAdmobPrivacyPanelHandler::Init() {
    // OnEnable calls this each time the panel opens; without the guard, listeners would pile up
    // and one click would run the handler several times.
    if (initialised_) return;
    initialised_ = true;
    if (engine::ui::Button* b = _privacyButton.Get()) click_ = b->onClick.AddListener([this] { PrivacySettingBtnClick(); });
    // A game that was not asked this session (the splash only asks the first time) asks now, so
    // the button knows whether the options are offered.
    engine::sdk::ConsentClient& client = ConsentService::For(gameObject().world());
    if (!client.updated() && !updateAsked_) {
        updateAsked_ = true;
        engine::Ref<GoogleAdmobPrivacyPanelHandler> self(this);
        // An age of 15 sends true and 16 sends false. A missing age reads as 0 and so counts as
        // under age. The callback ignores the error text and refreshes the button in either case.
        client.RequestConsentInfoUpdate(AgeVerification::StoredAge() < 16, [self](std::string) {
            if (GoogleAdmobPrivacyPanelHandler* h = self.Get()) h->RefreshButtonStatus();
        });
    }
}

void GoogleAdmobPrivacyPanelHandler::OnDestroy() {
    // The listener holds a plain this, so it must be removed in case the button outlives this
    // component.
    if (engine::ui::Button* b = _privacyButton.Get()) b->onClick.RemoveListener(click_);
}

void GoogleAdmobPrivacyPanelHandler::RefreshButtonStatus() {
    const PrivacyOptionsRequirementStatus status = ConsentService::For(gameObject().world()).privacyOptionsRequirementStatus();
    PrintLog::Log(std::string(" ConsentInformation.PrivacyOptionsRequirementStatus: ") + StatusName(status));
    engine::ui::Button* b = _privacyButton.Get();
    if (!b) return;
    // The two calls give three states: NotRequired hides the button, Required shows it ready to
    // click, and Unknown shows it but does not let it be clicked.
    b->gameObject().SetActive(status != PrivacyOptionsRequirementStatus::NotRequired);
    b->SetInteractable(status == PrivacyOptionsRequirementStatus::Required);
}

void GoogleAdmobPrivacyPanelHandler::PrivacySettingBtnClick() {
    // Set before the form is opened, because a missing form calls FormDismissed at once and that
    // reads the flag.
    clicked_ = true;
    ShowPrivacyOptionsForm();
}

void GoogleAdmobPrivacyPanelHandler::ShowPrivacyOptionsForm() {
    ConsentFormPanel* form = privacyForm.Get();
    if (!form) {
        FormDismissed("the privacy options form is missing from the scene");
        return;
    }
    engine::Ref<GoogleAdmobPrivacyPanelHandler> self(this);
    // Uses the same limit of 16 as the request in Init, so the form offered matches the tag sent.
    // The true argument brings up the close button.
    form->Show(AgeVerification::StoredAge() < 16, true, [self](engine::sdk::ConsentChoice choice) {
        GoogleAdmobPrivacyPanelHandler* h = self.Get();
        if (!h) return;
        // Unknown means the form was closed without a choice, so neither the client nor the stored
        // key is touched.
        if (choice != engine::sdk::ConsentChoice::Unknown) {
            ConsentService::For(h->gameObject().world()).SetChoice(choice);
            // Stores 1 for both personalised and non-personalised: the key says that a choice
            // exists, not which one.
            engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);
        }
        h->FormDismissed({});
    });
}

// An empty error means a normal end, which skips the log and the error panel. The button is
// refreshed in both cases, since a new choice may have changed the client's status.
void GoogleAdmobPrivacyPanelHandler::FormDismissed(const std::string& error) {
    if (!error.empty()) {
        PrintLog::Error("Error showing privacy options form with error: " + error);
        if (clicked_)
            if (UmpErrorPanel* panel = umpPanel.Get()) panel->Show(error);
    }
    RefreshButtonStatus();
}

void GoogleAdmobPrivacyPanelHandler::Describe(engine::Fields<GoogleAdmobPrivacyPanelHandler>& f) {
    f("_privacyButton", &GoogleAdmobPrivacyPanelHandler::_privacyButton);
    f("umpPanel", &GoogleAdmobPrivacyPanelHandler::umpPanel);
    f("privacyForm", &GoogleAdmobPrivacyPanelHandler::privacyForm);
}

ZEN_COMPONENT(GoogleAdmobPrivacyPanelHandler);

}  // namespace GamePackages::Ads
