/*
 * Starts a timer coroutine when enabled, then closes the target as a click on its close button
 * would.
 */
#include "shell/panels/PanelCloser.h"

#include "engine/core/ComponentRegistry.h"

void PanelCloser::OnEnable() {
    StartCoroutine(ECloseAfterTime());
}

engine::Routine PanelCloser::ECloseAfterTime() {
    co_await engine::RealSeconds(CloseTimer);
    // Looked up after the wait, not before.
    if (TweenedPanel* panel = PanelToClose.Get()) panel->ClosedWithButtonClick();
}

void PanelCloser::Describe(engine::Fields<PanelCloser>& f) {
    f("PanelToClose", &PanelCloser::PanelToClose);
    f("CloseTimer", &PanelCloser::CloseTimer);
}

ZEN_COMPONENT(PanelCloser);
