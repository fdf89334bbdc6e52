#pragma once
// LevelLister: the level screen's card list: one card per level of the current state, in play
// order, rebuilt from scratch on every Build (after a state change the list shows the new
// state's levels). onListBuilt tells the screen's other parts that the list changed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class LevelLister : public engine::Component {
public:
    // The level card prefab.
    std::string levelCardTemplate = "ui/LevelCard";
    // The card container.
    engine::Ref<engine::GameObject> levelUISpawnParent;

    engine::Event<> onListBuilt;

    void Start() override { Build(); }
    void Build();

    static void Describe(engine::Fields<LevelLister>& f);
};

}  // namespace Script::LicenseLevel
