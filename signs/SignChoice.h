#pragma once
// SignChoice: one page of the road-sign classes carousel: OnActivate() shows the page (this
// object), OnDeactivate() hides it.

#include "engine/core/Reflection.h"
#include "menu/ButtonView.h"
#include "menu/ChoicePanel.h"

namespace Signs {

class SignChoice : public ChoicePanel {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(engine::Fields<SignChoice>&) {}
};

// The button of a sign-class tab: it shows nothing of its own when selected.
class SignClassButtonView : public ButtonView {
public:
    void Select() override {}
    void UnSelect() override {}

    static void Describe(engine::Fields<SignClassButtonView>&) {}
};

}  // namespace Signs
