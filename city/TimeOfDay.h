#pragma once
// TimeOfDay: the time of day a level is driven at. It sits on a level's layout in the game scene
// and names a preset under content/assets/timeofday/:
//
//   {"type": "TimeOfDay", "timeOfDay": "night"}
//
// When the layout is switched on (the level is chosen) it writes the preset into the scene's
// RenderSettings and sun: light colour and direction, ambient, fog and sky colours, clouds,
// stars, and whether the lamps are lit — at night the street lamps and the cars' head
// and tail lamps come on by themselves (PointLight::onlyWhenLampsLit, a material's lamp
// emission), so nothing else in the level needs to know the time. A layout without one keeps the
// scene's own look (day). `zentaro validate` checks that each names a usable preset.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace city {

class TimeOfDayPreset;

class TimeOfDay : public engine::Component {
public:
    std::string timeOfDay = "day";

    // The asset id of a preset name ("night" -> "timeofday/night"), or an empty string when the
    // name is not a plain lower-case word (letters, digits, '-', '_').
    static std::string PresetId(const std::string& name);
    // The preset named, or nullptr with the reason in `problem`.
    static const TimeOfDayPreset* Find(const std::string& name, std::string& problem);

    // Writes the preset into this world's environment and sun.
    void Apply();
    void OnEnable() override;

    static void Describe(engine::Fields<TimeOfDay>& f);
};

}  // namespace city
