/*
 * Opens the tab that matches the carousel's current choice. The carousel event only stores an
 * index; the open button later uses it to pick the panel, and onTabOpened follows the activation.
 * The carousel subscription ends on disable, while the button's lasts from Start to destruction.
 */
#include "signs/StreetSignsCallbacks.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Signs {

void StreetSignsCallbacks::Start() {
    if (engine::ui::Button* b = openButton.Get())
        buttons_ += b->onClick.Subscribe([this] { OpenRequiredTab(); });
    Listen();  // references are resolved by now even when OnEnable came first
}

void StreetSignsCallbacks::OnEnable() {
    Listen();
}

void StreetSignsCallbacks::Listen() {
    ChoicePanelControl* carousel = choiceMenu.Get();
    // Start and OnEnable both come here, so this test keeps a single subscription. OnDisable
    // empties the bindings, which lets the next OnEnable subscribe again.
    if (!carousel || !carousel_.empty()) return;
    carousel_ += carousel->onChoiceChanged.Subscribe([this](int i) { _index = i; });
}

void StreetSignsCallbacks::OnDisable() {
    carousel_.Clear();
}

void StreetSignsCallbacks::OnDestroy() {
    carousel_.Clear();
    buttons_.Clear();
}

void StreetSignsCallbacks::OpenRequiredTab() {
    MenuController* tabs = streetSignMenuController.Get();
    // With three menus, indexes 0 to 2 pass; a failed test leaves the panels and onTabOpened
    // alone.
    if (_index < 0 || _index >= static_cast<int>(menus.size()) || !tabs) {
        engine::Log::Error("StreetSignsCallbacks on '{}': no tab {} to open (it has {} tabs{})", name(), _index,
                           menus.size(), tabs ? "" : " and no tab controller");
        return;
    }
    tabs->ActivatePanel(menus[static_cast<std::size_t>(_index)].Get());
    onTabOpened.Invoke();
}

void StreetSignsCallbacks::Describe(engine::Fields<StreetSignsCallbacks>& f) {
    f("streetSignMenuController", &StreetSignsCallbacks::streetSignMenuController);
    f("menus", &StreetSignsCallbacks::menus);
    f("choiceMenu", &StreetSignsCallbacks::choiceMenu);
    f("openButton", &StreetSignsCallbacks::openButton);
    f("onTabOpened", &StreetSignsCallbacks::onTabOpened);
}

ZEN_COMPONENT(StreetSignsCallbacks);

}  // namespace Signs
