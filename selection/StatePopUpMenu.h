#pragma once
// StatePopUpMenu: the tutorial's pop-up: its decorations (pop-up objects) appear at once and the
// window itself a moment later (popUpDelay seconds of game time), so it reads as popping up
// after the dimming. Closing hides everything at once, a window still waiting to appear included.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class StatePopUpMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> window;
    std::vector<engine::Ref<engine::GameObject>> popUpObjects;
    float popUpDelay = 0.3f;

    void Open();
    void Close();
    bool isWindowPending() const;

    static void Describe(engine::Fields<StatePopUpMenu>& f);

private:
    void ShowWindow();
};

}  // namespace Script::LicenseLevel
