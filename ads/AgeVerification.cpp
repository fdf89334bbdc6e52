/*
 * Keeps the player's age and a separate verified flag in the player prefs.
 */
#include "ads/AgeVerification.h"

#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace GamePackages::Ads {

// Both values are written before the event is raised, so a listener that reads them back gets the
// new age.
void AgeVerification::AgeVerified(int age) {
    engine::PlayerPrefs::SetInt(SaveKeys::CurrentPlayerAge, age);
    engine::PlayerPrefs::SetInt(SaveKeys::AgeVerification, 1);
    OnAgeVerified().Raise();
}

bool AgeVerification::AgeAlreadyVerified() { return engine::PlayerPrefs::GetInt(SaveKeys::AgeVerification) == 1; }

int AgeVerification::StoredAge() { return engine::PlayerPrefs::GetInt(SaveKeys::CurrentPlayerAge); }

}  // namespace GamePackages::Ads
