#pragma once
// StarSystemInformationGiver: the star thresholds of one level layout of the game scene. The
// finishing time is the clock less an allowance for the layout (`offset`: parkingWaitTime seconds
// per parking spot plus outerOffset), computed on the first frame. timerFrame holds the time
// limits for 1, 2 and 3 stars (x > y > z, seconds).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class StarSystemInformationGiver : public engine::Component {
public:
    // Level layout number, matched against the level the scene built.
    int id = 0;
    // Parking spots of the layout.
    int numberOfParking = 0;
    // Seconds allowed per parking spot.
    float parkingWaitTime = 0.5f;
    // Further seconds allowed.
    float outerOffset = 0.0f;
    // x = limit for 1 star, y = for 2 stars, z = for 3 stars, in seconds.
    glm::vec3 timerFrame{0.0f};

    float Offset() const { return offset; }
    const glm::vec3& TimerFrame() const { return timerFrame; }

    // Editor tool: id from the layout's own level number (the LevelGroupController on this object
    // or above it) and numberOfParking from the bay count of the layout's first parking group
    // (its ParkingHolder). Returns false, changing nothing it cannot find, with a log line.
    bool SetStarSystemInformation();

    void Start() override;

    static void Describe(engine::Fields<StarSystemInformationGiver>& f);

private:
    // Allowance subtracted from the clock.
    float offset = 0.0f;
};

}  // namespace Script::LicenseLevel
