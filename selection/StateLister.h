#pragma once
// StateLister: the state screen's card list: one card per state of the level unlock manager, in
// display order, rebuilt from scratch on every Build. Picking a state's card opens the level
// screen and rebuilds its list for that state.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "menu/MainMenuFlow.h"
#include "selection/LevelLister.h"
#include "selection/StateCardHighlighter.h"

namespace Script::LicenseLevel {

class StateLister : public engine::Component {
public:
    // The state card prefab.
    std::string stateCardTemplate = "ui/StateCard";
    // The card container.
    engine::Ref<engine::GameObject> spawnParent;
    // Opens the level screen; the first MainMenuFlow in the loaded scenes when not set (the
    // state screen is a prefab placed inside the main menu's views).
    engine::Ref<MainMenuFlow> mainMenuFlow;
    // The level screen's list; the first LevelLister in the loaded scenes when not set.
    engine::Ref<LevelLister> levelLister;
    engine::Ref<StateCardHighlighter> selectedCardHighlighter;

    void Start() override;
    void Build();

    static void Describe(engine::Fields<StateLister>& f);

private:
    void OpenLevelSelection();
};

}  // namespace Script::LicenseLevel
