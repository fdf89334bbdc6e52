/*
 * Shows the decorations and then the window, either within Open or through a GameWait identified
 * by this object and kShowWindow, the same pair that Close cancels and isWindowPending asks about.
 */
#include "selection/StatePopUpMenu.h"

#include "engine/core/ComponentRegistry.h"
#include "shell/timing/GameWait.h"

namespace Script::LicenseLevel {
namespace {
constexpr const char* kShowWindow = "ShowWindow";
}

void StatePopUpMenu::Open() {
    for (const auto& object : popUpObjects)
        if (object) object->SetActive(true);
    // With a delay of 0 or less the window appears within this call and no wait is started.
    if (popUpDelay <= 0) {
        ShowWindow();
        return;
    }
    GameWait::Wait(this, kShowWindow, [this] { ShowWindow(); }, popUpDelay);
}

void StatePopUpMenu::ShowWindow() {
    if (window) window->SetActive(true);
}

void StatePopUpMenu::Close() {
    // Without this a window still due would appear after closing: with a delay of 0.3 s, closing
    // at 0.1 s would be followed by the window 0.2 s later.
    GameWait::CancleWait(this, kShowWindow);
    if (window) window->SetActive(false);
    for (const auto& object : popUpObjects)
        if (object) object->SetActive(false);
}

bool StatePopUpMenu::isWindowPending() const { return GameWait::IsWaiting(this, kShowWindow); }

void StatePopUpMenu::Describe(engine::Fields<StatePopUpMenu>& f) {
    f("window", &StatePopUpMenu::window);
    f("popUpObjects", &StatePopUpMenu::popUpObjects);
    f("popUpDelay", &StatePopUpMenu::popUpDelay);
}

ZEN_COMPONENT(StatePopUpMenu);

}  // namespace Script::LicenseLevel
