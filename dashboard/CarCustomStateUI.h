#pragma once
// CarCustomStateUI: a speed holder for a custom dashboard: UpdateSpeedometer() (for event
// wiring) copies the telemetry's speed into _currentSpeed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SearchGate.h"
#include "rules/PlayerGameManager.h"

class CarCustomStateUI : public engine::Component {
public:
    float _currentSpeed = 0.0f;

    // The telemetry component of the scene (found on first use, searched again only after one
    // came or changed; nullptr when there is none).
    Script::TrafficRuleSystem::PlayerGameManager* PlayerGameInstance();
    void UpdateSpeedometer();

    static void Describe(engine::Fields<CarCustomStateUI>& f);

private:
    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> player_;
    engine::SearchGate playerGate_;
};
