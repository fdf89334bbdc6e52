#pragma once
// GoogleAdmobConsentHandler: the consent step of the splash, on our consent client.
//
// RequestConsent(underAge) asks the consent server (ConsentService) with the under-age tag. The
// answer only records its error and marks an update; the next frame acts on it: an error is
// logged, and then (with or without an error: privacy by default, so an offline game asks too)
// the consent form is shown if it is required. The form's end records its error and marks a
// check; the next frame: a form error is logged and OnConsentCompleted raised; otherwise, when
// ads may be requested, "consent" = 1 is stored; OnConsentCompleted is raised in every case, so
// the splash always goes on.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace GamePackages::Ads {

class ConsentFormPanel;

class GoogleAdmobConsentHandler : public engine::Component {
public:
    engine::Ref<ConsentFormPanel> consentForm;
    engine::Event<> OnConsentCompleted;

    void RequestConsent(bool isUnderage);
    void ResetConsentData();
    void OnAATConfirmed() {}

    const std::string& lastConsentError() const { return consentError_; }
    const std::string& lastFormError() const { return formError_; }

    void Update() override;
    static void Describe(engine::Fields<GoogleAdmobConsentHandler>& f);

private:
    bool underAge_ = false;
    bool updated_ = false;
    std::string consentError_;
    bool formChecked_ = false;
    std::string formError_;
};

}  // namespace GamePackages::Ads
