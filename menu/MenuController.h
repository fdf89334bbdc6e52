#pragma once
// MenuController: a tab switcher over MenuPanels. ActivatePanel(p) raises the controller's
// onPanelActivate, deactivates the current panel and unselects its button view, then makes p
// current, activates it and selects its button view. The current panel starts as defaultPanel;
// on its first frame the controller shows the current panel alone (every other one of its panels
// is hidden) with its button view selected. A panel activated before that first frame (a screen
// that opens the tab view on a chosen tab) stays the current one. A click on a panel's button view activates that panel
// (wired by the controller, so hidden panels are reachable too).

#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

class MenuPanel;

class MenuController : public engine::Component {
public:
    engine::Ref<MenuPanel> defaultPanel;
    std::vector<engine::Ref<MenuPanel>> panels;  // every tab
    engine::SerializedEvent<> onPanelActivate;

    MenuPanel* currentPanel() const { return current_.Get(); }
    void ActivatePanel(MenuPanel* panel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MenuController>& f);

private:
    engine::Ref<MenuPanel> current_;
    ListenerBindings bindings_;
};
