#pragma once
// TrafficLightGamePlayHelperStarter: starts a chain whose first hint is a traffic-light hint.

#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/GamePlayHelperStarter.h"

class TrafficLightGamePlayHelperStarter : public GamePlayHelperStarter<AccelerationHelperForTrafficLight::Watch> {
public:
    static void Describe(engine::Fields<TrafficLightGamePlayHelperStarter>& f);
};
