/*
 * Files the lamps found under this object by type once, in Awake, then hands the telemetry's brake
 * and turn state to them on every Update. The repetition is needed because an indicator lamp works
 * out its pulse from the clock at each call.
 */
#include "controls/LightHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void LightHandler::Awake() {
    // Starting from empty lists keeps a lamp from being filed twice if this runs again.
    brakeLight.clear();
    leftSideLight.clear();
    rightSideLight.clear();
    frontLight.clear();
    for (Light* lamp : GetComponentsInChildren<Light>(true)) {
        switch (lamp->lightType) {
            case ELightType::BrakeLight: brakeLight.emplace_back(lamp); break;
            case ELightType::LeftSideLight: leftSideLight.emplace_back(lamp); break;
            case ELightType::RightSideLight: rightSideLight.emplace_back(lamp); break;
            case ELightType::FrontLight: frontLight.emplace_back(lamp); break;
            default:
                engine::Log::Error("Not Required: lamp '{}' has light type {}, which no lamp list takes", lamp->name(),
                                   static_cast<int>(lamp->lightType));
                break;
        }
    }
    if (!gameManager) gameManager = GetComponent<Script::TrafficRuleSystem::PlayerGameManager>();
}

void LightHandler::Update() {
    const Script::TrafficRuleSystem::PlayerGameManager* telemetry = gameManager.Get();
    if (!telemetry) {
        // The flag limits the warning to one, while the telemetry itself is looked for on every
        // frame.
        if (!reportedNoTelemetry_)
            engine::Log::Warning("LightHandler on '{}' has no PlayerGameManager; its lamps stay dark", name());
        reportedNoTelemetry_ = true;
        return;
    }
    const bool braked = telemetry->HasBraked();
    const engine::TurnsStates turn = telemetry->TurnState();
    for (const auto& l : brakeLight)
        if (Light* lamp = l.Get()) lamp->TurnBrakeLight(braked);
    for (const auto& l : leftSideLight)
        if (Light* lamp = l.Get()) lamp->TurnSideLight(turn);
    // Both sides get the same state, and each lamp compares it with its own type: on a left turn
    // the lamps in this list write zero.
    for (const auto& l : rightSideLight)
        if (Light* lamp = l.Get()) lamp->TurnSideLight(turn);
}

void LightHandler::Describe(engine::Fields<LightHandler>& f) {
    f("gameManager", &LightHandler::gameManager);
}

ZEN_COMPONENT(LightHandler);
