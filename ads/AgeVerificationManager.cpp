/*
 * Turns typed text into a stored age. Start hooks up the field and the button: text changes go
 * through Filter, while the end of editing and a click both run CheckInputAge. That method either
 * leaves the component enabled for another try or passes the age on and disables it, and the
 * disabled state is what refuses a second submission.
 */
#include "ads/AgeVerificationManager.h"

#include <cctype>

#include "ads/AgeVerification.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace GamePackages::Ads {

// Extra digits are dropped from the end: "1a234" gives "12".
std::string AgeVerificationManager::Filter(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9' && digits.size() < kMaxCharacters) digits.push_back(c);
    return digits;
}

void AgeVerificationManager::Start() {
    engine::ui::InputField* field = ageInputField.Get();
    if (field) {
        field->keyboardType = engine::ui::KeyboardType::NumberPad;
        field->contentType = engine::ui::ContentType::IntegerNumber;
        field->characterLimit = kMaxCharacters;
        engine::Ref<engine::ui::InputField> ref(field);
        changed_ = field->onValueChanged.Subscribe([ref](std::string text) {
            engine::ui::InputField* f = ref.Get();
            const std::string kept = Filter(text);
            // Writing back without notification keeps the correction from raising onValueChanged
            // again from inside its own handler.
            if (f && kept != text) f->SetTextWithoutNotify(kept);
        });
        ended_ = field->onEndEdit.Subscribe([this](std::string) { CheckInputAge(); });
    }
    if (engine::ui::Button* ok = okButton.Get()) ok_ = ok->onClick.Subscribe([this] { CheckInputAge(); });
    StartCoroutine(EFocusLater());
}

// The end-of-edit and click handlers hold a plain this, so their subscriptions must not outlive
// the component.
void AgeVerificationManager::OnDestroy() {
    changed_.Reset();
    ended_.Reset();
    ok_.Reset();
}

engine::Routine AgeVerificationManager::EFocusLater() {
    co_await engine::RealSeconds(kFocusDelaySeconds);
    ActivateInput();
}

void AgeVerificationManager::ActivateInput() {
    if (engine::ui::InputField* field = ageInputField.Get()) field->ActivateInputField();
}

bool AgeVerificationManager::CheckInputAge() {
    engine::ui::InputField* field = ageInputField.Get();
    if (!field || !enabled()) return false;  // an age was taken already (Enter, then the OK button)
    // Filtered again, so the conversion below sees digits only, whether or not the change handler
    // has run.
    const std::string text = Filter(field->text());
    if (text.empty()) {
        ActivateInput();
        return false;
    }
    int age = 0;
    // At most two digits arrive here, so the sum stays below 100: "07" gives 0, then 0 * 10 + 7 =
    // 7.
    for (char c : text) age = age * 10 + (c - '0');
    if (age <= 0) {
        field->SetTextWithoutNotify("");
        ActivateInput();
        return false;
    }
    AgeVerification::AgeVerified(age);
    // Disabled before the event, so a handler that leads back into CheckInputAge gets false.
    SetEnabled(false);
    onAgeVerified.Invoke();
    return true;
}

void AgeVerificationManager::Describe(engine::Fields<AgeVerificationManager>& f) {
    f("ageInputField", &AgeVerificationManager::ageInputField);
    f("okButton", &AgeVerificationManager::okButton);
    f("onAgeVerified", &AgeVerificationManager::onAgeVerified);
}

ZEN_COMPONENT(AgeVerificationManager);

}  // namespace GamePackages::Ads
