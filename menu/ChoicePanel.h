#pragma once
// ChoicePanel: one page of a ChoicePanelControl carousel (a vehicle of the garage, a class of road
// signs). The carousel calls OnDeactivate() on the page it leaves and OnActivate() on the page it
// shows.

#include "engine/core/Component.h"

class ChoicePanel : public engine::Component {
public:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};
