#pragma once
// PanelCloser: closes a panel (with its closing animation) a while after this component is shown,
// counting real time, so it also closes while the game is paused.

#include "shell/panels/TweenedPanel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class PanelCloser : public engine::Component {
public:
    engine::Ref<TweenedPanel> PanelToClose;
    float CloseTimer = 1.0f;  // seconds of real time

    void OnEnable() override;

    static void Describe(engine::Fields<PanelCloser>& f);

private:
    engine::Routine ECloseAfterTime();
};
