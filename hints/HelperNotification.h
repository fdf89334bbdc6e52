#pragma once
// HelperNotification: the hint text line. Hidden on its first frame; onCallNotification(message,
// type, show) shows a LogType message (its text through the language receiver, so a text key
// shows in the chosen language) or, with an empty message, hides the line. A language change
// while a hint shows puts the hint's text in the new language (the receiver alone would go back
// to its own key, which a hint line does not have).

#include <string>

#include "shell/localization/LanguageChangeSubscription.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "rules/ENotificationType.h"

class LangChangeRecieve;

class HelperNotification : public engine::Component {
public:
    using ENotificationType = Script::TrafficRuleSystem::ENotificationType;

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<LangChangeRecieve> notificationText;
    engine::SerializedEvent<std::string, ENotificationType, bool> onCallNotification;

    void Start() override;
    void OnDestroy() override {
        bindings_.Release();
        languageChanged_.Release();
    }
    void CallNotification(const std::string& message, ENotificationType type, bool show);
    // The text key shown at the moment (empty when the line is hidden).
    const std::string& shownText() const { return shown_; }

    static void Describe(engine::Fields<HelperNotification>& f);

private:
    ListenerBindings bindings_;
    // Added with the first text, so it runs after the receiver's own listener.
    LanguageChangeSubscription languageChanged_;
    std::string shown_;
};
