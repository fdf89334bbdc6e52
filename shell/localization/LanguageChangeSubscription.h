#pragma once
// LanguageChangeSubscription: one listener on LanguageManager::OnLanguageChanged, remembered
// together with the manager it was added to, so that it can be removed safely even when the
// manager went first (a scene unload destroys objects in any order).

#include <functional>

#include "shell/localization/ELanguage.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class LanguageManager;

class LanguageChangeSubscription {
public:
    LanguageChangeSubscription() = default;
    LanguageChangeSubscription(const LanguageChangeSubscription&) = delete;
    LanguageChangeSubscription& operator=(const LanguageChangeSubscription&) = delete;

    // Adds `onChanged` to the language service (created on demand, see LanguageManager), replacing
    // an earlier subscription of this object. False when there is no service to listen to.
    bool Subscribe(std::function<void(ELanguage)> onChanged);
    // Removes the listener (nothing when there is none or the manager is gone).
    void Release();
    bool active() const;

private:
    engine::Ref<LanguageManager> manager_;
    engine::EventToken token_ = engine::kNoToken;
};
