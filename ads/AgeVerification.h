#pragma once
// AgeVerification: the player's age as the age gate stored it.
// AgeVerified(age) stores "KEY_CURRENT_PLAYER_AGE" = age and "AGE_VERIFICATION" = 1, then raises
// OnAgeVerified().

#include "engine/core/Event.h"
#include "engine/core/Services.h"

namespace GamePackages::Ads {

class AgeVerification {
public:
    AgeVerification() = delete;
    static engine::Event<>& OnAgeVerified() { return engine::CurrentService<Hub>().OnAgeVerified; }

    static void AgeVerified(int age);
    static bool AgeAlreadyVerified();
    static bool isAgeVerified() { return AgeAlreadyVerified(); }
    // The stored age; 0 when none was entered.
    static int StoredAge();

private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> OnAgeVerified;
    };
};

}  // namespace GamePackages::Ads
