#pragma once
// PanelsHandlerEvent: the scene-independent hubs through which pop-up panels and the scene's
// panel manager talk. Panels announce their closing by index, the manager asks the top panel to
// close (the back key), and anyone may close every panel at once or announce a scene change.

#include "engine/core/Event.h"

class PanelsHandlerEvent {
public:
    PanelsHandlerEvent() = delete;

    // The exit ("quit the game?") panel was shown (true) or hidden (false).
    static inline engine::Event<bool> ExitPanelOpenStatusEvent;
    // A panel with this index has started closing.
    static inline engine::Event<int> InformPanelClose;
    // The panel with this index is asked to close (the back-key path).
    static inline engine::Event<int> RequestPanelClose;
    // A scene load has started: panels closing from now on hide at once.
    static inline engine::Event<> SceneIsBeingChangedEvent;
    // Every open panel closes at once, without animation.
    static inline engine::Event<> OnForceCLoseAllPanels;
    // The back key was pressed with no panel open: the exit panel should be offered.
    static inline engine::Event<> OnRequestExitPanelOpen;
    static inline engine::Event<bool> OnFriendsPanelOpen;

    // Drops every listener (tests give every case a fresh world).
    static void ResetForTests();
};
