#pragma once
// OutOfBoundSetter: the vehicle's obstacle-contact sensor. Whenever a trigger contact begins
// between the vehicle and another collider, hasHit becomes whether that collider carries the tag
// cannotHitTag. Entering an obstacle's volume therefore sets it, and entering any other trigger
// volume afterwards (a rule zone, a waypoint) clears it again; leaving a volume changes nothing,
// and nothing else ever clears it (a reset to checkpoint leaves it as it is).
//
// The physics layer delivers the contact through OnTriggerEnter; it forwards the other
// collider's tag to OnTriggerContact, which holds the whole rule.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/Collider.h"

namespace Script::TrafficRuleSystem {

class OutOfBoundSetter : public engine::Component {
public:
    // Tag of the colliders the vehicle must not touch.
    std::string cannotHitTag = "Obstacles";
    // The last trigger contact that began was with an obstacle.
    bool hasHit = false;

    // A trigger contact began with a collider tagged `otherTag`.
    void OnTriggerContact(std::string_view otherTag) { hasHit = otherTag == cannotHitTag; }
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerContact(other.tag()); }

    static void Describe(engine::Fields<OutOfBoundSetter>& f);
};

}  // namespace Script::TrafficRuleSystem
