#include "vehicle/TurnSignalSource.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

TurnsStates TurnSignalSource::GetTurnsState() const {
    const engine::CarLighting* lights = GetComponentInParent<engine::CarLighting>(true);
    return lights ? static_cast<TurnsStates>(static_cast<int>(lights->CurrentTurnsStates()))
                  : TurnsStates::Off;
}

ZEN_COMPONENT(TurnSignalSource);
