/*
 * Keeps the player's driving controls and writes them out on each change. A setter assigns its
 * field before calling Save(), since Save() stores what the fields hold at that moment.
 */
#include "shell/settings/ControlSave.h"

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"
#include "shell/save/SaveKeys.h"

ControlSave::ControlSave() : _saveKey(SaveKeys::Controls) {}

void ControlSave::Describe(RecordFields<ControlSave>& f) {
    // The quoted names identify the fields in the stored record, so renaming one cuts it off from
    // existing saves.
    f("steerType", &ControlSave::steerType);
    f("leftHanded", &ControlSave::leftHanded);
    f("gearType", &ControlSave::gearType);
    f("steerSensitivity", &ControlSave::steerSensitivity);
}

std::string ControlSave::ToJsonText() const {
    return JsonRecord::ToText(*this);
}

void ControlSave::SetSteerType(EInputSteerType type) {
    steerType = type;
    Save();
}

void ControlSave::SetLeftHandedControl(bool val) {
    leftHanded = val;
    Save();
}

void ControlSave::ToggleLeftHandedControl() {
    leftHanded = !leftHanded;
    Save();
}

void ControlSave::SetGearType(EGearType type) {
    gearType = type;
    Save();
}

void ControlSave::SetSteerSensitivity(float val) {
    steerSensitivity = val;
    Save();
}
