/*
 * Spins the display model a little each frame, in proportion to the time elapsed.
 */
#include "garage/VehiclePreview.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void VehiclePreview::Update() {
    engine::GameObject* target = rotationObject ? rotationObject.Get() : &gameObject();
    engine::Transform& t = target->transform();
    // At 15 deg/s and a frame of 1/60 s the step is 0.25 degrees, about 0.0044 rad.
    const float step = glm::radians(degreesPerSecond) * engine::Time::unscaledDeltaTime();
    // The step is multiplied on the right, which turns about the object's own Y axis; on the left
    // it would turn about the parent's.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(step, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void VehiclePreview::Describe(engine::Fields<VehiclePreview>& f) {
    f("rotationObject", &VehiclePreview::rotationObject);
    f("degreesPerSecond", &VehiclePreview::degreesPerSecond);
}

ZEN_COMPONENT(VehiclePreview);
