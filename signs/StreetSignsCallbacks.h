#pragma once
// StreetSignsCallbacks: joins the sign-class carousel to the class tabs. While enabled it follows
// the carousel's onChoiceChanged and remembers the index; OpenRequiredTab() (the open button)
// activates menus[index] on the tab controller, so opening without moving the carousel opens the
// first tab. openButton, when set, is bound to OpenRequiredTab() on the first frame.

#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "menu/ChoicePanelControl.h"
#include "menu/MenuController.h"
#include "menu/MenuPanel.h"

namespace Signs {

class StreetSignsCallbacks : public engine::Component {
public:
    engine::Ref<MenuController> streetSignMenuController;
    std::vector<engine::Ref<MenuPanel>> menus;  // the class tabs, in carousel order
    engine::Ref<ChoicePanelControl> choiceMenu;
    engine::Ref<engine::ui::Button> openButton;
    // Raised after a tab was opened (the screen shows its tab view).
    engine::SerializedEvent<> onTabOpened;

    void OpenRequiredTab();
    int index() const { return _index; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<StreetSignsCallbacks>& f);

private:
    void Listen();
    int _index = 0;
    ListenerBindings carousel_;
    ListenerBindings buttons_;
};

}  // namespace Signs
