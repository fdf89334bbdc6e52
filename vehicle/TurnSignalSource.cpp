/*
 * Looks up the lighting afresh on each call and reports its turn state, or Off without one.
 */
#include "vehicle/TurnSignalSource.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

TurnsStates TurnSignalSource::GetTurnsState() const {
    const engine::CarLighting* lights = GetComponentInParent<engine::CarLighting>(true);
    return lights ? lights->CurrentTurnsStates() : TurnsStates::Off;
}

ZEN_COMPONENT(TurnSignalSource);
