/*
 * Starts and ends the hand-pointing tutorial, with GameStartSaver telling whether it is still due.
 * Awake records the hand's anchored position; RunTutorial shows the panel and pop-up, puts the
 * hand back at that start and tweens it to the destination, where the tap animation begins.
 * CloseTutorial takes these down and marks the tutorial as played. In both, the masks are switched
 * before the due check, so they follow each call while runTutorial is on.
 */
#include "selection/StateTutorialHandler.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "selection/GameStartSaver.h"

namespace Script::LicenseLevel {
namespace {
// Where a UI object stands on screen now. Layout reaches the Transforms in the UI pass, and the
// tutorial's objects have been hidden until this moment, so their Transforms may still be at
// their authored zero: bring the chain from the canvas down up to date first.
glm::vec3 LaidOutPosition(engine::GameObject& object) {
    // Collected from the object upwards, then walked in reverse below, so that a parent is synced
    // before the children whose positions depend on it.
    std::vector<engine::ui::RectTransform*> chain;
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        if (auto* rt = t->gameObject().GetComponent<engine::ui::RectTransform>()) chain.push_back(rt);
    if (auto* canvas = object.GetComponentInParent<engine::ui::Canvas>(true)) canvas->rootCanvas()->UpdateLayout();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
    return object.transform().position();
}
}  // namespace

bool StateTutorialHandler::TutorialPending() {
    GameStartSaver* saver = GameStartSaver::GetInstance();
    if (!saver) {
        engine::Log::Warning("No GameStartSaver in the scene: the state tutorial cannot tell whether it is due and stays off");
        return false;
    }
    return saver->GetPlayerHasPlayerFirstTime();
}

void StateTutorialHandler::Awake() {
    // Each run starts the hand from where it was authored.
    if (tutorialHand) {
        handStart_ = engine::ui::RectTransform::Of(*tutorialHand).anchoredPosition();
        handStartKnown_ = true;
    }
}

void StateTutorialHandler::OnDestroy() { handMove_.Kill(); }

void StateTutorialHandler::ShowMasks(bool on) {
    for (const auto& mask : bgMaskGroup)
        if (mask) mask->SetActive(on);
}

void StateTutorialHandler::RunTutorial() {
    if (!runTutorial) return;
    ShowMasks(true);
    if (!TutorialPending()) return;
    if (tutorialPanel) tutorialPanel->SetActive(true);
    if (handAnim) handAnim->SetEnabled(true);
    if (statePopUpMenu) statePopUpMenu->Open();
    if (!tutorialHand || !destination) {
        engine::Log::Warning("StateTutorialHandler on '{}' needs a tutorialHand and a destination to point at", name());
        return;
    }
    // A hand still gliding from an earlier run is stopped before being put back, or the old tween
    // would go on moving it.
    handMove_.Kill();
    if (handAnim) handAnim->Stop();  // taps only once the hand has arrived
    if (handStartKnown_) engine::ui::RectTransform::Of(*tutorialHand).SetAnchoredPosition(handStart_);
    // Called for its effect, not its result: it brings the hand's Transform in line with the
    // anchored position just set, so the tween starts from there.
    LaidOutPosition(*tutorialHand);
    // The completion callback keeps its own Ref to the animator and does not need this handler; it
    // checks the Ref because the animator may be gone or disabled when the hand arrives.
    const engine::Ref<UiAnimator> anim = handAnim;
    handMove_ = engine::tween::Tweens::Move(tutorialHand->transform(), LaidOutPosition(*destination), duration)
                    .SetUpdate(true)
                    .SetTarget(&tutorialHand->transform())
                    .OnComplete([anim] {
                        if (anim && anim->isActiveAndEnabled()) anim->Play(kClickState);
                    });
}

void StateTutorialHandler::CloseTutorial() {
    if (!runTutorial) return;
    ShowMasks(false);
    if (!TutorialPending()) return;
    // Has to follow the check above: marking the tutorial as played first would make that check
    // return early and leave the panel, hand and pop-up showing.
    if (GameStartSaver* saver = GameStartSaver::GetInstance()) saver->SetPlayerHasPlayedFirstTime();
    handMove_.Kill();
    if (handAnim) handAnim->SetEnabled(false);
    if (tutorialPanel) tutorialPanel->SetActive(false);
    if (statePopUpMenu) statePopUpMenu->Close();
}

void StateTutorialHandler::Describe(engine::Fields<StateTutorialHandler>& f) {
    f("tutorialPanel", &StateTutorialHandler::tutorialPanel);
    f("tutorialHand", &StateTutorialHandler::tutorialHand);
    f("destination", &StateTutorialHandler::destination);
    f("duration", &StateTutorialHandler::duration);
    f("handAnim", &StateTutorialHandler::handAnim);
    f("statePopUpMenu", &StateTutorialHandler::statePopUpMenu);
    f("bgMaskGroup", &StateTutorialHandler::bgMaskGroup);
    f("runTutorial", &StateTutorialHandler::runTutorial);
}

ZEN_COMPONENT(StateTutorialHandler);

namespace {
// The constant's value is not the point: initialising it runs the two registrations at static
// initialisation, which makes both methods callable by name.
const bool registered = [] {
    engine::MethodRegistry::Register("StateTutorialHandler", "RunTutorial", &StateTutorialHandler::RunTutorial);
    engine::MethodRegistry::Register("StateTutorialHandler", "CloseTutorial", &StateTutorialHandler::CloseTutorial);
    return true;
}();
}  // namespace

}  // namespace Script::LicenseLevel
