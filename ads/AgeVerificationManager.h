#pragma once
// AgeVerificationManager: the age entry. A number-pad field of at most two characters that takes
// only the digits 0-9 while typing, focused one second after the panel's first frame. When
// editing ends (Enter, or the panel's OK button): an empty field is focused again; "0", "00" or
// anything that is not a number clears the field; a positive age is stored
// (AgeVerification::AgeVerified), the panel's component is hidden and onAgeVerified is raised.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace GamePackages::Ads {

class AgeVerificationManager : public engine::Component {
public:
    static constexpr int kMaxCharacters = 2;
    static constexpr float kFocusDelaySeconds = 1.0f;

    engine::Ref<engine::ui::InputField> ageInputField;
    engine::Ref<engine::ui::Button> okButton;  ///< desktop: ends the editing like Enter
    engine::SerializedEvent<> onAgeVerified;

    // Checks the field's text (editing ended). True when an age was taken.
    bool CheckInputAge();
    void ActivateInput();
    // Keeps only the digits 0-9 of `text`, at most two.
    static std::string Filter(const std::string& text);

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<AgeVerificationManager>& f);

private:
    engine::Routine EFocusLater();
    engine::Subscription changed_, ended_, ok_;
};

}  // namespace GamePackages::Ads
