/*
 * Polls a wheel's steer angle from a coroutine begun in Start. Each step confirms the tutorial
 * level through a cached lookup, then refreshes steeringAngle and isRotating. If the level or the
 * wheel does not qualify, the coroutine ends and both fields keep their last values.
 */
#include "rules/VehicleRotationChecker.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "rules/InterfaceRefCodec.h"

namespace Script::TrafficRuleSystem {

void VehicleRotationChecker::Start() {
    StartCoroutine(EStartRotationCheck());
}

bool VehicleRotationChecker::InTutorialLevel() {
    if (!levelInfo_) {
        ICurrentLevelInfo* found = engine::FindObjectOfType<ICurrentLevelInfo>(true);
        // Bind is given a component, so the interface pointer is cast across; a null search result
        // stays null through the cast.
        levelInfo_.Bind(dynamic_cast<engine::Component*>(found));
    }
    return levelInfo_ && levelInfo_->IsTutorialLevel();
}

engine::Routine VehicleRotationChecker::EStartRotationCheck() {
    while (true) {
        if (!InTutorialLevel()) co_return;
        ISteeredWheel* wheel = frontWheels.Get();
        if (!wheel) {
            engine::Log::Error(
                "VehicleRotationChecker on '{}': frontWheels names no steered wheel, so steering is "
                "not measured; set it to a front wheel of the vehicle",
                name());
            co_return;
        }
        steeringAngle = std::fabs(wheel->GetSteerAngle());
        // The absolute angle treats left and right alike: -20 with a tolerant of 15 counts as
        // turned. At the default of 0 even straight wheels count.
        isRotating = steeringAngle >= tolerant;
        co_await engine::NextFrame();
    }
}

void VehicleRotationChecker::Describe(engine::Fields<VehicleRotationChecker>& f) {
    f("frontWheels", &VehicleRotationChecker::frontWheels);
    f("tolerant", &VehicleRotationChecker::tolerant);
}

ZEN_COMPONENT(VehicleRotationChecker);

}  // namespace Script::TrafficRuleSystem
