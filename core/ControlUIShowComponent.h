#pragma once
// ControlUIShowComponent: the level's pause button and the pause panel it opens.
//
// Clicking the pause button (the Button on gamePauseBtn; no authored binding needed) pauses the
// game and shows the panel; UnPause (bound to the panel's resume button) lets the game run again
// and closes the panel, with its closing animation when it is a TweenedPanel. Tutorial levels
// have no pause button.

#include "core/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

class ControlUIShowComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> gamePauseBtn;
    engine::Ref<engine::GameObject> gamePausePanel;

    void Pause();
    void UnPause();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ControlUIShowComponent>& f);

private:
    ListenerBindings bindings_;
};
