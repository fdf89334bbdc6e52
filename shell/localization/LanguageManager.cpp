/*
 * Holds the chosen interface language and keeps it in step with PlayerPrefs. Creation reads the
 * store; ChangeLanguage writes the store, then the field, then tells the listeners. The
 * registrations at the end make the same methods callable by name.
 */
#include "shell/localization/LanguageManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

void LanguageManager::OnCreated() {
    LoadLanguage();
}

void LanguageManager::ChangeLanguage(ELanguage language) {
    // The enum can carry any int, because the registered handler casts its number unchecked; 5,
    // for example, is logged here and neither stored nor raised.
    if (!IsKnownLanguage(static_cast<int>(language))) {
        engine::Log::Warning("LanguageManager: {} is not a language; the language stays as it is",
                             static_cast<int>(language));
        return;
    }
    SaveLanguage(static_cast<int>(language));
    selected_ = language;
    // Raised last, so a listener that asks for the current or the stored language already gets the
    // new one.
    OnLanguageChanged.Raise(language);
}

void LanguageManager::SaveLanguage(int language) {
    engine::PlayerPrefs::SetInt(SaveKeys::GameLanguage, language);
}

ELanguage LanguageManager::LoadLanguage() {
    selected_ = StoredLanguage();
    return selected_;
}

ELanguage LanguageManager::StoredLanguage() {
    const int stored =
        engine::PlayerPrefs::GetInt(SaveKeys::GameLanguage, static_cast<int>(ELanguage::English));
    if (IsKnownLanguage(stored)) return static_cast<ELanguage>(stored);
    engine::Log::Warning("The stored language {} (\"{}\") is not a known language; using English", stored,
                         SaveKeys::GameLanguage);
    return ELanguage::English;
}

// A service that is being destroyed is passed over, and the answer then comes from the store.
ELanguage LanguageManager::CurrentOrStored() {
    // Look without creating: a scene that has no language service still shows the stored choice.
    if (engine::World::Current())
        if (auto* found = engine::FindObjectOfType<LanguageManager>(true);
            found && !found->IsBeingDestroyed())
            return found->GetCurrentLanguage();
    return StoredLanguage();
}

ZEN_COMPONENT(LanguageManager);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("LanguageManager", "English", &LanguageManager::English);
    engine::MethodRegistry::Register("LanguageManager", "Hindi", &LanguageManager::Hindi);
    engine::MethodRegistry::Register(
        "LanguageManager", "ChangeLanguage", [](engine::Component& c, const nlohmann::json& arg) {
            // Text and fractions stop here; whether an integer names a language is left to
            // ChangeLanguage.
            if (!arg.is_number_integer()) {
                engine::Log::Warning(
                    "LanguageManager.ChangeLanguage needs a language "
                    "number (0 English, 1 Hindi)");
                return;
            }
            static_cast<LanguageManager&>(c).ChangeLanguage(static_cast<ELanguage>(arg.get<int>()));
        });
    return true;
}();
}  // namespace
