#pragma once
// CheckPointManager: puts the player's car back at the last checkpoint when the level is reset
// to its checkpoint (GameEvent.onResetLevelEvent, raised after a watched rewarded continue on the
// failed panel). It also decides whether such a reset may happen at all: only when the current
// level has checkpoints and a checkpoint bay has been parked in; GameEvent.ResetToCheckPoint does
// nothing otherwise.
//
// Continue: time stops, the car stands 0.3 units above the checkpoint facing the parked heading,
// with no motion left from before, time runs again and physics drives the car again (the level
// end froze it). Everything else of the continue (rule zones, route, notices, the violation flag)
// is undone by the other reset listeners. Once the violation flag is clear again, the stretches
// that contained the checkpoint judge the car again (see Checkpoints): after a continue the car
// is judged by exactly the rules that apply where it stands.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/vehiclekit/VehicleController.h"
#include "progression/Checkpoints.h"

class GameEvent;

namespace Script::LicenseLevel {

class CheckPointManager : public engine::Component {
public:
    // Height above the checkpoint at which the car is put back.
    static constexpr float kRespawnLift = 0.3f;

    // The player's car; found in the scene on the first frame when not authored.
    engine::Ref<engine::VehicleController> controller;
    engine::Ref<Checkpoints> currentCheckPoint;

    bool HasCheckPoint() const { return static_cast<bool>(currentCheckPoint); }
    void ResetVehicle();
    // The reset gate: the current level has checkpoints and the scene's manager has one.
    static bool CanResetToCheckPoint();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CheckPointManager>& f);

private:
    engine::Subscription link_;
    engine::CoroutineHandle rearm_;
    engine::Routine ERearmStretches(engine::Ref<Checkpoints> point);
};

}  // namespace Script::LicenseLevel
