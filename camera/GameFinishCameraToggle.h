#pragma once
// GameFinishCameraToggle: switches the finish camera on when the level is passed (the success
// event of GlobalTrafficRuleEventHandler). The finish camera draws over the driving camera (give
// it the higher depth).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class GameFinishCameraToggle : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameFinishCamera;

    void HandleLevelSuccess();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GameFinishCameraToggle>& f);

private:
    engine::Subscription successLink_;
};
