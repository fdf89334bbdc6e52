#pragma once
// PanelsHandlerEvent: the scene-independent hubs through which pop-up panels and the scene's
// panel manager talk. Panels announce their closing by index, the manager asks the top panel to
// close (the back key), and anyone may close every panel at once or announce a scene change.
// The hubs are the current World's: a new World starts with no listeners.

#include "engine/core/Event.h"
#include "engine/core/Services.h"

class PanelsHandlerEvent {
public:
    PanelsHandlerEvent() = delete;

    // The exit ("quit the game?") panel was shown (true) or hidden (false).
    static engine::Event<bool>& ExitPanelOpenStatusEvent() {
        return engine::CurrentService<Hub>().ExitPanelOpenStatusEvent;
    }
    // A panel with this index has started closing.
    static engine::Event<int>& InformPanelClose() { return engine::CurrentService<Hub>().InformPanelClose; }
    // The panel with this index is asked to close (the back-key path).
    static engine::Event<int>& RequestPanelClose() { return engine::CurrentService<Hub>().RequestPanelClose; }
    // A scene load has started: panels closing from now on hide at once.
    static engine::Event<>& SceneIsBeingChangedEvent() {
        return engine::CurrentService<Hub>().SceneIsBeingChangedEvent;
    }
    // Every open panel closes at once, without animation.
    static engine::Event<>& OnForceCLoseAllPanels() {
        return engine::CurrentService<Hub>().OnForceCLoseAllPanels;
    }
    // The back key was pressed with no panel open: the exit panel should be offered.
    static engine::Event<>& OnRequestExitPanelOpen() {
        return engine::CurrentService<Hub>().OnRequestExitPanelOpen;
    }
    static engine::Event<bool>& OnFriendsPanelOpen() {
        return engine::CurrentService<Hub>().OnFriendsPanelOpen;
    }

private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<bool> ExitPanelOpenStatusEvent;
        engine::Event<int> InformPanelClose;
        engine::Event<int> RequestPanelClose;
        engine::Event<> SceneIsBeingChangedEvent;
        engine::Event<> OnForceCLoseAllPanels;
        engine::Event<> OnRequestExitPanelOpen;
        engine::Event<bool> OnFriendsPanelOpen;
    };
};
