#pragma once
// ControlUIShowComponent: the level's pause button and the pause panel it opens.
//
// Clicking the pause button (the Button on gamePauseBtn; no authored binding needed) pauses the
// game and shows the panel; UnPause (bound to the panel's resume button) lets the game run again
// and closes the panel, with its closing animation when it is a TweenedPanel. Tutorial levels
// have no pause button. The back key with no pop-up open pauses too, while the level runs (once
// it is passed or failed the result screen is in charge, until a continue resumes the drive).

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class ControlUIShowComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> gamePauseBtn;
    engine::Ref<engine::GameObject> gamePausePanel;

    void Pause();
    void UnPause();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ControlUIShowComponent>& f);

private:
    void OnBackKeyWithNoPanelOpen();
    void SubscribeToLevel();

    ListenerBindings bindings_;
    bool levelOver_ = false;
    engine::Ref<engine::Component> outcomeSource_, resetSource_;  // owners of the events below
    engine::EventToken outcomeToken_ = engine::kNoToken, resetToken_ = engine::kNoToken;
};
