#pragma once
// StateToggleHandler: the level screen's state switch: its button moves on to the next state
// (wrapping round), rebuilds the level list for it and shows the state's name. The name also
// follows every rebuild of the list, so it is right after a state was picked on the state screen.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "selection/LevelLister.h"

namespace Script::LicenseLevel {

class StateToggleHandler : public engine::Component {
public:
    engine::Ref<engine::ui::Button> toggleButton;
    // Shows the current state's name.
    engine::Ref<engine::ui::Text> stateTest;

    void Start() override;
    void OnDestroy() override;

    void ToggleLevel();
    void ShowStateName();

    static void Describe(engine::Fields<StateToggleHandler>& f);

private:
    engine::Ref<LevelLister> levelLister_;  // the list on the same object
    engine::Subscription clickLink_;
    engine::Subscription builtLink_;
};

}  // namespace Script::LicenseLevel
