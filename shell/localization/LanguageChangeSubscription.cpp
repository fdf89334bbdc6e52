/*
 * Ties a listener's token to the manager that issued it. Subscribe releases any earlier listener
 * first, so one object holds at most one, and Release may be repeated because it clears both
 * fields.
 */
#include "shell/localization/LanguageChangeSubscription.h"

#include "shell/localization/LanguageManager.h"

bool LanguageChangeSubscription::Subscribe(std::function<void(ELanguage)> onChanged) {
    Release();
    LanguageManager* manager = LanguageManager::Instance();
    if (!manager) return false;
    manager_ = manager;
    token_ = manager->OnLanguageChanged.Add(std::move(onChanged));
    return true;
}

void LanguageChangeSubscription::Release() {
    if (LanguageManager* manager = manager_.Get()) manager->OnLanguageChanged.Remove(token_);
    manager_.Reset();
    token_ = engine::kNoToken;
}

bool LanguageChangeSubscription::active() const {
    return manager_.Get() != nullptr && token_ != engine::kNoToken;
}
