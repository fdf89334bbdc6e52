#pragma once
// MainMenuFlow: which of the main menu's views is on screen. The views (EUIName positions: road
// signs, written test, state list, level list, and the main view itself at 4) are UIViews.
//
// On its first frame the game runs at time scale 1 and the menu opens on the view the previous
// scene asked for (MainMenuCommunicator::UIViewToLoad()): -1 shows the main view alone, at once
// (a fresh start); any other value opens that view (a level's result screen asks for the level
// list). 0.1 s later the state-name label shows the current state's name in the current language.
//
//   OpenPanel(i)          every view hidden at once, then the main view hides and view i shows,
//                         animated; opening the main view (4) leaves the current index at the
//                         first selection view (2 with a state list, else 3).
//   OpenPanel(EUIName)    the same; opening the tutorial view on the first run (nothing stored
//                         under "GAME_OPEN " yet) raises onRunTutorial.
//   Back()                the current view hides and the main view shows, animated.
//   LoadMenuFromGame()    the main view hides and the state list shows, at once.
// The backButtons are bound to Back() on the first frame.
// A position outside the view list is reported and the main view is shown instead.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "menu/EUIName.h"

class MainMenuFlow : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::ui::UIView>> mainMenuViews;  // by EUIName position
    engine::Ref<engine::ui::UIView> mainMenu;                    // the main view
    int tutorialUIIndex = static_cast<int>(EUIName::StateSelection);
    engine::Ref<engine::ui::Text> stateNameText;  // shows the current state's name
    bool shouldHaveStateSelection = true;
    // Buttons that leave their view for the main view (the selection screens' back buttons, which
    // are prefabs with bindings of their own).
    std::vector<engine::Ref<engine::ui::Button>> backButtons;
    // The state tutorial should run (the tutorial view opened on the first run).
    engine::SerializedEvent<> onRunTutorial;

    // Run time: the view Back() hides (2 at first).
    int currentIndex = static_cast<int>(EUIName::StateSelection);

    void OpenPanel(int view);
    void OpenPanel(EUIName view);
    void StartPanel();
    void HideAll();
    void HideOtherViews(int view);
    void UpdateIndex(int view) { currentIndex = view; }
    void Back();
    void LoadMenuFromGame();
    void SelectLevel();
    // Puts the current state's name on the state-name label.
    void LocalizeStateName();

    engine::ui::UIView* View(int view) const;
    engine::ui::UIView* View(EUIName view) const { return View(static_cast<int>(view)); }
    // The first selection view: the state list, or the level list when there is none.
    int FirstSelectionView() const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MainMenuFlow>& f);

    static constexpr float kStateNameDelay = 0.1f;

private:
    void ShowMainViewAlone();

    engine::SubscriptionSet bindings_;
};
