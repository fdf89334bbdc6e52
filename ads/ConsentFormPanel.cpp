/*
 * Shows a consent form and reports its outcome through a callback. Show stores the callback and
 * sets showing_; the three buttons all lead to Choose, which clears the flag, hides the form and
 * then calls back. The close button takes the same path with Unknown.
 */
#include "ads/ConsentFormPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace GamePackages::Ads {

using engine::sdk::ConsentChoice;

void ConsentFormPanel::Awake() {
    if (auto* b = personalizedButton.Get())
        yes_ = b->onClick.Subscribe([this] { Choose(ConsentChoice::Personalized); });
    if (auto* b = nonPersonalizedButton.Get())
        no_ = b->onClick.Subscribe([this] { Choose(ConsentChoice::NonPersonalized); });
    if (auto* b = closeButton.Get())
        close_ = b->onClick.Subscribe([this] { Choose(ConsentChoice::Unknown); });
    // If the activation in Show is what first runs Awake, showing_ is already set, so the form is
    // not hidden again at once.
    if (!showing_) Root()->SetActive(false);  // hidden until asked for
}

void ConsentFormPanel::OnDestroy() {
    yes_.Reset();
    no_.Reset();
    close_.Reset();
}

void ConsentFormPanel::Show(bool underAge, bool asPrivacyOptions, Done done) {
    done_ = std::move(done);
    showing_ = true;
    if (auto* b = personalizedButton.Get()) b->gameObject().SetActive(!underAge);
    if (auto* b = closeButton.Get()) b->gameObject().SetActive(asPrivacyOptions);
    Root()->SetActive(true);
}

void ConsentFormPanel::Choose(ConsentChoice choice) {
    // A click or call after the form has ended does nothing, so one Show gives at most one
    // callback.
    if (!showing_) return;
    showing_ = false;
    Root()->SetActive(false);
    // Moved out before the call so the callback may call Show again; clearing done_ afterwards
    // would wipe the new callback.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(choice);
}

void ConsentFormPanel::Describe(engine::Fields<ConsentFormPanel>& f) {
    f("panel", &ConsentFormPanel::panel);
    f("personalizedButton", &ConsentFormPanel::personalizedButton);
    f("nonPersonalizedButton", &ConsentFormPanel::nonPersonalizedButton);
    f("closeButton", &ConsentFormPanel::closeButton);
}

ZEN_COMPONENT(ConsentFormPanel);

}  // namespace GamePackages::Ads
