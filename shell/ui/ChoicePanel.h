#pragma once
// ChoicePanel: one page of a ChoicePanelControl carousel. The control deactivates the page it
// leaves before it activates the one it comes to.
#include "engine/core/Component.h"

class ChoicePanel : public engine::Component {
public:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};
