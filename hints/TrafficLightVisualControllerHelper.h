#pragma once
// TrafficLightVisualControllerHelper: a hint that watches a traffic light. Its hand and text appear when it shows and go when
// it is removed; it logs "First Helping:", "Helping:" (every waiting frame) and
// "Helping Stopped:" with its object's name.

#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/GamePlayHelper.h"

class GamePlayHelperExtrasController;

class TrafficLightVisualControllerHelper : public GamePlayHelper<AccelerationHelperForTrafficLight::Watch, GamePlayHelperExtrasController> {
public:
    TrafficLightVisualControllerHelper();

    void SingleHelpCall() override;
    void Help() override;
    void StopHelp(Transition transition) override;

    static void Describe(engine::Fields<TrafficLightVisualControllerHelper>& f);
};
