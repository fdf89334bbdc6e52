#pragma once
// ControlSave: the driving controls (steering style, handedness, gearbox mode, steering
// sensitivity), stored under "ControlsSaveKey". Every setter ends with Save(); the one shared
// instance is GameSetting::ControlsSave().

#include <string>

#include "shell/settings/EGearType.h"
#include "shell/settings/EInputSteerType.h"
#include "shell/save/JsonRecordFwd.h"
#include "shell/save/Saveable.h"

class ControlSave : public Saveable {
public:
    EInputSteerType steerType = EInputSteerType::Button;
    bool leftHanded = false;  // mirror the on-screen controls
    EGearType gearType = EGearType::Automation;
    float steerSensitivity = 1.0f;  // multiplier on the steering input

    ControlSave();
    static void Describe(RecordFields<ControlSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    void SetSteerType(EInputSteerType type);
    void SetLeftHandedControl(bool val);
    void ToggleLeftHandedControl();
    void SetGearType(EGearType type);
    void SetSteerSensitivity(float val);

private:
    std::string _saveKey;
};
