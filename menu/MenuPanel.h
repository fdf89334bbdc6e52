#pragma once
// MenuPanel: one tab of a MenuController — the panel (this object) and the button that shows
// which tab is current (its button view; its controller makes a click on it open this tab).
// Activating raises onPanelActivate and shows the panel; deactivating raises onPanelDeactivate
// and hides it. A selected button view shows selectedColor, an unselected one normalColor; a
// buttonPanel (a ButtonView) is told Select() / UnSelect() as well.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "menu/ButtonView.h"

class MenuPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonView;
    engine::Ref<ButtonView> buttonPanel;
    glm::vec4 selectedColor{1.0f, 0.78f, 0.2f, 1.0f};
    glm::vec4 normalColor{1.0f};
    engine::SerializedEvent<> onPanelActivate;
    engine::SerializedEvent<> onPanelDeactivate;

    void OnActivate();
    void OnDeactivate();
    void SetButtonSelected(bool selected);
    bool buttonSelected() const { return buttonSelected_; }

    static void Describe(engine::Fields<MenuPanel>& f);

private:
    bool buttonSelected_ = false;
};
