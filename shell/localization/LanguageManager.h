#pragma once
// LanguageManager: the player's choice of interface language. It is stored under
// "GameLanguage_Key" (an ELanguage value, English when absent) and read again when the service is
// created; ChangeLanguage stores the new choice and then raises OnLanguageChanged, which the
// localisation manager and the small language reactors listen to.
//
// A service on demand (NewSystem::UsableScript::SingletonBehaviour): Instance() finds the one in
// the loaded scenes or creates one the first time it is asked for. Once one has existed and was
// destroyed with its scene, Instance() reads null; code that only needs the current language
// uses CurrentOrStored(), which then falls back to the stored choice.
//
// A stored value that is no language (a damaged store, a newer build's language) is logged and
// read as English; it is left in the store until the player chooses again.

#include "shell/localization/ELanguage.h"
#include "shell/singletons/NewSystem/UsableScript/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"

class LanguageManager : public NewSystem::UsableScript::SingletonBehaviour<LanguageManager> {
public:
    // Raised after every ChangeLanguage, with the new language (also when it did not change).
    engine::Event<ELanguage> OnLanguageChanged;

    void ChangeLanguage(ELanguage language);
    void English() { ChangeLanguage(ELanguage::English); }
    void Hindi() { ChangeLanguage(ELanguage::Hindi); }
    ELanguage GetCurrentLanguage() const { return selected_; }

    // Writes a language value under "GameLanguage_Key".
    static void SaveLanguage(int language);
    // Reads the stored choice into this service and returns it.
    ELanguage LoadLanguage();

    // The stored choice (English when absent or unknown).
    static ELanguage StoredLanguage();
    // The service's language when there is a service, else the stored choice. Never creates one.
    static ELanguage CurrentOrStored();

protected:
    void OnCreated() override;

private:
    ELanguage selected_ = ELanguage::English;
};
