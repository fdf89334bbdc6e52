#pragma once
// BaseControls: the base of every set of on-screen controls. A set is bound to the player's
// input once (Init) and writes into it from then on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "vehicle/CarControllerInput.h"

class BaseControls : public engine::Component {
public:
    engine::Ref<CarControllerInput> UserInput;

    virtual void Init(CarControllerInput* userInput) { UserInput = userInput; }

    static void Describe(engine::Fields<BaseControls>& f);
};
