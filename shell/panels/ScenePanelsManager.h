#pragma once
// ScenePanelsManager: the bookkeeping of the pop-up panels open in one scene, and the back key.
//
// Every panel that opens takes a new index (GetMyIndex) and gives it back when it starts closing
// (InformPanelClose -> RemoveThePanelInfo). The open list keeps the indices in opening order, so
// its last entry is the panel on top; indices only grow within a scene until CloseAllPanels().
//
// The back key (Escape, or a gamepad's B button while a panel is open) asks the top panel to close;
// with no panel open, Escape asks for the exit panel instead (OnRequestExitPanelOpen). B is the
// handbrake while driving, so without an open panel it is left to the driving controls.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class ScenePanelsManager : public engine::Component {
public:
    // The scene's manager: the registered one, else one found in the loaded scenes (a panel may
    // open before the manager's first frame), else nullptr.
    static ScenePanelsManager* GetInstance();

    // A new index for a panel that opens; it goes on top of the open list.
    int GetMyIndex();
    // Drops the first entry `index`; the top panel becomes the last one left (0 when none).
    void RemoveThePanelInfo(int index);
    // Asks the top panel to close.
    void CloseCurrentPanel();
    // Forgets every open panel (the panels themselves close through OnForceCLoseAllPanels).
    void CloseAllPanels();
    bool IsPanelOpen() const { return !openPanels_.empty(); }
    // Closes the top panel, or, with none open, asks for the exit panel.
    void BackButtonPressed();
    void OpenExitPanel();
    void UpdateExitPanelStatus(bool open) { exitPanelOpen_ = open; }
    bool IsExitPanelOpen() const { return exitPanelOpen_; }

    int currentPanelIndex() const { return currentPanelIndex_; }
    const std::vector<int>& openPanels() const { return openPanels_; }

    // Off-screen points from the screen's extent when the manager was created: left and right at
    // half the longer side, top and bottom at half the shorter side.
    // (The current World's; all zero before a manager was created in it.)
    static glm::vec3 leftPoint() { return Points().left; }
    static glm::vec3 rightPoint() { return Points().right; }
    static glm::vec3 topPoint() { return Points().top; }
    static glm::vec3 bottomPoint() { return Points().bottom; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ScenePanelsManager>& f);

private:
    static bool BackKeyPressed(bool panelOpen);
    void ComputeOffScreenPoints();

    int currentPanelIndex_ = 0;
    int lastIndex_ = 0;  // the highest index handed out since the last CloseAllPanels
    std::vector<int> openPanels_;
    bool exitPanelOpen_ = false;
    engine::SubscriptionSet bindings_;

    // The World's registered manager and the off-screen points (a service, see Services.h).
    struct Registered {
        engine::Ref<ScenePanelsManager> instance;
        glm::vec3 left{0.0f}, right{0.0f}, top{0.0f}, bottom{0.0f};
    };
    static Registered Points();
    Registered& registered() const;
};
