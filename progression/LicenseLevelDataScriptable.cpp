#include "progression/LicenseLevelDataScriptable.h"

#include "engine/core/Reflection.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/SaveManager.h"

namespace Script::LicenseLevel {

std::string LicenseLevelDataScriptable::SaveKey() const {
    return SaveKeys::LevelSave(levelName, _stateName);
}

LevelSave LicenseLevelDataScriptable::GetSave() const {
    const std::string key = SaveKey();
    LevelSave fresh(levelName, key);
    if (!SaveManager::IsSavePresent(key)) fresh.Save(key);
    LevelSave stored = fresh.Load<LevelSave>();
    // The record is saved again under the key computed here, never under the key it carries: a
    // damaged or edited record naming another level would otherwise overwrite that level's result.
    stored.SaveKey(key);
    stored.mySaveKey = key;
    return stored;
}

void LicenseLevelDataScriptable::Describe(engine::Fields<LicenseLevelDataScriptable>& f) {
    f("levelImage", &LicenseLevelDataScriptable::levelImage);
    f("levelName", &LicenseLevelDataScriptable::levelName);
    f("sceneToLoad", &LicenseLevelDataScriptable::sceneToLoad);
    f("levelIndex", &LicenseLevelDataScriptable::levelIndex);
    f("isTutorialLevel", &LicenseLevelDataScriptable::isTutorialLevel);
    f("hasCheckPoint", &LicenseLevelDataScriptable::hasCheckPoint);
}

ZEN_ASSET(LicenseLevelDataScriptable);

}  // namespace Script::LicenseLevel
