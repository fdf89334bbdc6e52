#pragma once
// VehicleColorData: the body colour chosen in the garage, stored under "VehicleColorSaveKey"
// (the key is set when it is saved) as its name and RGBA value:
//   {"colorName": "Red", "color": {"r": 0.85, "g": 0.12, "b": 0.1, "a": 1.0}}
#include <string>

#include <glm/glm.hpp>

#include "shell/save/JsonRecordFwd.h"
#include "shell/save/Saveable.h"

class VehicleColorData : public Saveable {
public:
    // One colour, each channel 0..1.
    struct Rgba {
        float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
        static void Describe(RecordFields<Rgba>& f);
    };

    std::string colorName;
    Rgba color;

    // The colour with every channel clamped into 0..1 (stored text may hold anything).
    glm::vec4 Color() const;

    static void Describe(RecordFields<VehicleColorData>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

private:
    std::string _saveKey;
};
