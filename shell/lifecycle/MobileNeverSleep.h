#pragma once
// MobileNeverSleep: after every scene load, keeps the display awake while the game scene is
// loaded (a driving level has no touches for long stretches) and hands it back to the system
// setting in every other scene.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class MobileNeverSleep : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // The sleep rule for a freshly loaded scene.
    static void ApplyFor(const engine::Scene& scene);

private:
    engine::EventToken token_ = engine::kNoToken;
};
