/*
 * Keeps a level's progress record and writes it out as JSON. SetStars and Unlock change one field
 * and store the whole record at once through Save, which settles the key first.
 */
#include "progression/LevelSave.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"

namespace Script::LicenseLevel {

// Members are initialised in declaration order, so mySaveKey copies the key before _saveKey moves
// it away; declaring _saveKey first would break this.
LevelSave::LevelSave(std::string name, std::string saveKey)
    : levelName(std::move(name)), mySaveKey(saveKey), _saveKey(std::move(saveKey)) {}

void LevelSave::Describe(RecordFields<LevelSave>& f) {
    f("levelName", &LevelSave::levelName);
    f("levelUnlocked", &LevelSave::levelUnlocked);
    f("totalStars", &LevelSave::totalStars);
    f("fastTime", &LevelSave::fastTime);
    f("mySaveKey", &LevelSave::mySaveKey);
}

std::string LevelSave::ToJsonText() const {
    return JsonRecord::ToText(*this);
}

void LevelSave::SetStars(int stars) {
    totalStars = stars;
    Save();
}

void LevelSave::Unlock(bool val) {
    levelUnlocked = val;
    Save();
}

void LevelSave::Save(std::optional<std::string> newSaveKey) {
    if (_saveKey.empty()) _saveKey = mySaveKey;
    // An explicit non-empty newSaveKey is enough to save a record that has no key of its own.
    if (_saveKey.empty() && (!newSaveKey || newSaveKey->empty())) {
        engine::Log::Error(
            "LevelSave of level '{}' has no key (mySaveKey is empty), so it is not stored; read level "
            "progress through the level's GetSave()",
            levelName);
        return;
    }
    Saveable::Save(std::move(newSaveKey));
}

}  // namespace Script::LicenseLevel
