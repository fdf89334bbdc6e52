#pragma once
// The level's scene services (rule-event hub, outcome events, course events, violation flag) on
// one object called "LevelServices", the way the game scene carries them. Test fixtures derive
// from LevelServicesRig and call CreateLevelServices(world) once their world exists; the stored
// instances of earlier tests are forgotten first, so every case gets its own services.

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "engine/core/World.h"

struct LevelServicesRig {
    void CreateLevelServices(engine::World& world) {
        engine::GameObject* services = world.CreateObject("LevelServices");
        hub = services->AddComponent<GamePlayManager>();
        outcome = services->AddComponent<GlobalTrafficRuleEventHandler>();
        events = services->AddComponent<GameEvent>();
        flag = services->AddComponent<GlobalVariable>();
    }

    GamePlayManager* hub = nullptr;
    GlobalTrafficRuleEventHandler* outcome = nullptr;
    GameEvent* events = nullptr;
    GlobalVariable* flag = nullptr;
};
