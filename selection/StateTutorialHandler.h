#pragma once
// StateTutorialHandler: the first-run tutorial of the state screen. The background dims (the mask
// group), a pop-up opens and a hand glides to the first state card and keeps tapping it, until
// the player closes the tutorial; from then on ("GAME_OPEN " = 1) only the dimming of the
// mask group is left, which the same calls show and hide. The main menu runs it when it opens
// the state screen; the tutorial's button closes it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "screens/UiAnimator.h"
#include "selection/StatePopUpMenu.h"

namespace Script::LicenseLevel {

class StateTutorialHandler : public engine::Component {
public:
    static constexpr const char* kClickState = "Click";

    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> tutorialHand;
    // Where the hand points (its position, not its size, counts).
    engine::Ref<engine::GameObject> destination;
    // Seconds the hand takes to reach the destination.
    float duration = 1.0f;
    // The hand's animation player; enabled only while the tutorial shows.
    engine::Ref<UiAnimator> handAnim;
    engine::Ref<StatePopUpMenu> statePopUpMenu;
    // Objects that dim the background.
    std::vector<engine::Ref<engine::GameObject>> bgMaskGroup;
    // Off: both calls do nothing (a menu without the tutorial).
    bool runTutorial = true;

    void Awake() override;
    void OnDestroy() override;

    void RunTutorial();
    void CloseTutorial();
    // The tutorial is still due (it has never been closed).
    static bool TutorialPending();

    static void Describe(engine::Fields<StateTutorialHandler>& f);

private:
    void ShowMasks(bool on);

    engine::tween::Tween handMove_;
    glm::vec2 handStart_{0.0f};  // the hand's authored anchored position
    bool handStartKnown_ = false;
};

}  // namespace Script::LicenseLevel
