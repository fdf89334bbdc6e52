#pragma once
// ConsentClient: the consent information of this install, and the check with a consent server
// whether the consent form must be shown.
//
// Protocol: POST to the configured address, JSON both ways:
//   request   {"underAgeOfConsent": bool, "consentStatus": "unknown" | "personalized" | "non_personalized"}
//   reply 200 {"formRequired": bool, "privacyOptionsRequired": bool}
// The player's choice itself is kept here, in the preference store ("ump_consent_choice"), as the
// consent SDK of a phone keeps it on the device.
//
// Privacy by default: without a server, or when the check fails (any transport error, status,
// or a reply that does not parse), the form is required as long as no choice is stored, and the
// privacy options are offered. The update reports the failure as an error line all the same.
// A player under the age of consent is never offered personalised ads, whatever is stored.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::sdk {

enum class ConsentChoice { Unknown, Personalized, NonPersonalized };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentServerSettings {
    std::string url;  ///< empty: offline
    std::string key;  ///< "api-key" header; never logged
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds timeout{6000};
};

class ConsentClient {
public:
    static constexpr const char* kChoiceKey = "ump_consent_choice";

    ConsentClient(World& world, ConsentServerSettings settings);
    ~ConsentClient();

    // Asks the server; `done` runs on the main thread in a later frame with "" or the error line.
    void RequestConsentInfoUpdate(bool underAgeOfConsent, std::function<void(std::string error)> done);
    bool updated() const { return updated_; }
    bool formRequired() const;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const { return privacyOptions_; }
    // A choice is stored: ads may be requested (personalised or not).
    bool CanRequestAds() const;

    ConsentChoice choice() const;
    void SetChoice(ConsentChoice choice);
    bool personalizedAllowed() const { return choice() == ConsentChoice::Personalized && !underAge_; }
    void ResetConsentInformation();

    static bool ParseReply(const std::string& body, bool& formRequired, bool& privacyOptionsRequired, std::string& error);

private:
    World* world_;
    ConsentServerSettings settings_;
    bool updated_ = false;
    bool underAge_ = false;
    bool serverSaysFormRequired_ = true;
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::sdk
