/*
 * Shows one text line of the hint screen and keeps it in the player's language. Messages arrive
 * through onCallNotification, bound in Start, or by a direct call to CallNotification. The message
 * on show is remembered in shown_, from which a language change sets the text again.
 */
#include "hints/HelperNotification.h"

#include "shell/localization/LangChangeRecieve.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void HelperNotification::Start() {
    if (engine::GameObject* line = notificationObject.Get()) line->SetActive(false);
    bindings_.Add(*this, onCallNotification,
                  [this](const std::string& message, ENotificationType type, bool show) { CallNotification(message, type, show); });
}

void HelperNotification::CallNotification(const std::string& message, ENotificationType type, bool show) {
    engine::GameObject* line = notificationObject.Get();
    // An empty message hides the line whatever its type and show say, so it is tested before the
    // type.
    if (message.empty()) {
        if (line) line->SetActive(false);
        shown_.clear();
        return;
    }
    if (type != ENotificationType::LogType) return;
    if (line) line->SetActive(show);
    // Empty while the line is hidden, which makes the language listener below skip it.
    shown_ = show ? message : std::string();
    if (LangChangeRecieve* text = notificationText.Get()) text->ChangeText(message);
    // Subscribed with the first text and then kept; the check prevents a second subscription on
    // later messages.
    if (!languageChanged_.active())
        languageChanged_.Subscribe([this](ELanguage) {
            if (LangChangeRecieve* text = notificationText.Get(); text && !shown_.empty()) text->ChangeText(shown_);
        });
}

void HelperNotification::Describe(engine::Fields<HelperNotification>& f) {
    f("notificationObject", &HelperNotification::notificationObject);
    f("notificationText", &HelperNotification::notificationText);
    f("onCallNotification", &HelperNotification::onCallNotification);
}

ZEN_COMPONENT(HelperNotification);
