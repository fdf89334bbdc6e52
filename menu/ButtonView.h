#pragma once
// ButtonView: how a tab's button shows that its tab is the current one. A MenuController calls
// Select() on the button of the tab it activates and UnSelect() on the one it leaves; what that
// looks like is up to the subclass (GameButtonView swaps sprite and text colour, a sign-class
// button shows nothing).

#include "engine/core/Component.h"

class ButtonView : public engine::Component {
public:
    virtual void Select() = 0;
    virtual void UnSelect() = 0;
};
