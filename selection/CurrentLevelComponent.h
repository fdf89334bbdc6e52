#pragma once
// CurrentLevelComponent: brings the level list to the level the player comes back to. When the
// loading panel goes away after the main menu has loaded (and this list is showing), the list
// scrolls to and enlarges:
//   - the last level of the unbroken run of unlocked levels, when the hand-over says so
//     (LaskUnlockedLevel: after a failed level, or when nothing else was asked for);
//   - otherwise the hand-over's LeveltoLoad (the result screen of a passed level leaves
//     levelIndex + 1 there, the level it just opened).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "screens/AutoScrollComponent.h"

namespace Script::LicenseLevel {

class CurrentLevelComponent : public engine::Component {
public:
    engine::Ref<AutoScrollComponent> autoScroll;

    void OnEnable() override;
    void OnDisable() override;

    // The card position to show (-1 when the state's first level is locked: nothing to enlarge).
    static int TargetLevel();
    void ScrollToCurrentLevel();

    static void Describe(engine::Fields<CurrentLevelComponent>& f);

private:
    engine::Subscription panelSubscription_;
};

}  // namespace Script::LicenseLevel
