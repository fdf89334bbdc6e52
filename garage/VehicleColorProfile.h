#pragma once
// VehicleColorProfile: one body colour offered in the garage, authored as an asset record:
//   {"type": "VehicleColorProfile", "colorName": "Blue", "color": [0.12, 0.33, 0.85, 1]}
// colorName is also the colour's key in the text tables.
#include <string>

#include <glm/glm.hpp>

#include "dashboard/VehicleColorData.h"
#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"

class VehicleColorProfile : public engine::Asset {
public:
    std::string colorName;
    glm::vec4 color{1.0f};  // RGBA, each 0..1

    VehicleColorData ToData() const;

    static void Describe(engine::Fields<VehicleColorProfile>& f);
};
