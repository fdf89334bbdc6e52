/*
 * Calls Clear on the panel events in turn, from the exit panel's status to the friends panel's.
 */
#include "shell/panels/PanelsHandlerEvent.h"

void PanelsHandlerEvent::ResetForTests() {
    ExitPanelOpenStatusEvent.Clear();
    InformPanelClose.Clear();
    RequestPanelClose.Clear();
    SceneIsBeingChangedEvent.Clear();
    OnForceCLoseAllPanels.Clear();
    OnRequestExitPanelOpen.Clear();
    OnFriendsPanelOpen.Clear();
}
