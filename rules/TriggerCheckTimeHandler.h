#pragma once
// TriggerCheckTimeHandler: a compulsory stop. When the player's car enters, a countdown of
// waitTime seconds starts and the timed notice shows "Wait Until <n> Second" every frame, n being
// the remaining time rounded (halves to even) and held within 1..5; when the time is up it shows
// "GO" for one second, raises OnTimeFinish and deactivates objectToChangeState (a barrier, say).
//
// The countdown runs once per level: leaving the zone only hides the notice (the countdown goes
// on and the notice comes back next frame), and entering again does not restart it. Once a rule
// has been violated the countdown stops showing anything. A reset to checkpoint re-arms it with
// maxWaitTime and switches the authored reset objects.

#include <string>
#include <vector>

#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

namespace engine {
class Collider;
}

namespace Script::TrafficRuleSystem {

class TriggerCheckTimeHandler : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Tag of the player's collider.
    std::string playerTag;
    // Remaining wait, seconds; counts down once the car has entered.
    float waitTime = 0.0f;
    // The wait a reset restores; also how long each countdown notice stays up, seconds.
    float maxWaitTime = 0.0f;
    // Deactivated when the wait is over.
    engine::Ref<engine::GameObject> objectToChangeState;
    engine::SerializedEvent<> OnTimeFinish;
    // Deactivated / activated by a reset.
    std::vector<engine::Ref<engine::GameObject>> OnTimeFinishResetItemToDisable;
    std::vector<engine::Ref<engine::GameObject>> OnTimeFinishResetItemToEnable;
    // The countdown text: "<waitTimeMessage> <n> <timeMeasurement>".
    std::string waitTimeMessage = "Wait Until";
    std::string timeMeasurement = "Second";
    // waitTime rounded, halves to even.
    int counterTime = 0;
    // The countdown is running.
    bool _isInside = false;

    void ResetOperator() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    // The countdown notices, once per frame, until the wait is over.
    engine::Routine EStartTime();
    // The text shown with `seconds` left.
    std::string CountdownText(int seconds) const;

    static void Describe(engine::Fields<TriggerCheckTimeHandler>& f);

private:
    // Set when the countdown was started (kept after it has finished, until a reset).
    bool countdownRecorded_ = false;
    engine::CoroutineHandle countdown_;
    // The notice text of the count last shown: rebuilt only when the count changes, so a frame
    // of the countdown allocates nothing.
    std::string shownText_;
    int shownCount_ = -1;
    engine::Subscription resetSubscription_;
};

}  // namespace Script::TrafficRuleSystem
