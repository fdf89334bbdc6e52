#pragma once
// LevelSave: the stored progress of one licence level, under "LevelSave_" + level name + "_" +
// state name. The record carries its own key (mySaveKey), so a record read back from the store
// can save itself again: Save and Load take SaveKey from mySaveKey while SaveKey is unset.
//
// Stored members, in this order: levelName, levelUnlocked, totalStars, fastTime, mySaveKey.

#include <optional>
#include <string>

#include "shell/save/JsonRecordFwd.h"
#include "shell/save/Saveable.h"

namespace Script::LicenseLevel {

class LevelSave : public Saveable {
public:
    // Best time of a level that has none yet: the largest 32-bit signed integer as a float (2^31).
    static constexpr float kNoTime = 2147483648.0f;

    std::string levelName;
    bool levelUnlocked = false;
    // Best star count reached, 0..3.
    int totalStars = 0;
    // Best (smallest) finishing time in seconds.
    float fastTime = kNoTime;
    // The record's own key.
    std::string mySaveKey;

    LevelSave() = default;
    LevelSave(std::string levelName, std::string saveKey);
    static void Describe(RecordFields<LevelSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    // Set the field and save.
    void SetStars(int stars);
    void Unlock(bool val);

    // Takes SaveKey from mySaveKey when it is unset, then saves. A record with no key at all is not
    // written (it would land under the empty key); that is logged.
    void Save(std::optional<std::string> newSaveKey = std::nullopt) override;
    // Takes SaveKey from mySaveKey when it is unset, then reads the record stored under it.
    template <class M>
    M Load() {
        if (_saveKey.empty()) _saveKey = mySaveKey;
        return Saveable::Load<M>();
    }
    // Reading under an explicit key (the record read back carries no SaveKey; see mySaveKey).
    using Saveable::Load;

private:
    std::string _saveKey;
};

}  // namespace Script::LicenseLevel
