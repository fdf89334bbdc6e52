#pragma once
// EUValidator: whether the player is in the European Economic Area, and the start of the
// services once consent is handled.
//
// When created: IsInEu = stored "eu_key" (default 1) is 1. Until a result has been stored once,
// StartActions (after consent: no request goes out before) sends one HTTP GET to the ad service's publisher-vendor configuration (ad settings
// "consent.eeaUrl"; none set: no request). The body is searched for
// "is_request_in_eea_or_unknown": directly followed by a value; IsInEu is false only when the
// value starts with "false", and the result is stored. Failures are logged and keep the stored or
// default value. IsInEu is informational.
//
// StartActions() also starts the online services (OnlineServicesStarter: remote configuration and
// Firebase), and five seconds later the ad controller (OnAdControllerStart -> AdsController::Init).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"

namespace GamePackages::Ads {

class EUValidator : public engine::Component {
public:
    bool IsInEu = true;

    static EUValidator* GetInstance() {
        const Registered* r = engine::FindCurrentService<Registered>();
        return r ? r->instance : nullptr;
    }
    void StartActions();
    void SetEuData();
    void InitStepOne() {}
    void DisableAnalyticsCompletely() {}
    // The EEA answer in a configuration body: 1 in the EEA (or unknown), 0 outside, -1 not found.
    static int ReadEea(const std::string& body);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<EUValidator>& f);

private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Registered {
        EUValidator* instance = nullptr;
    };
};

}  // namespace GamePackages::Ads
