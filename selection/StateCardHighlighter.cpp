/*
 * Colours the cards through one method, ReColour, which compares each card's state name with the
 * manager's current one. coloured_ is raised after the first delayed pass; until then OnEnable
 * leaves the cards alone and the button is not yet subscribed.
 */
#include "selection/StateCardHighlighter.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

void StateCardHighlighter::Start() { StartCoroutine(EFirstColour()); }

engine::Routine StateCardHighlighter::EFirstColour() {
    co_await engine::Seconds(kFirstColourDelay);
    ReColour();
    coloured_ = true;
    // A click made before this point starts no pass of its own; the delayed pass above reads
    // whatever state is current by then.
    if (onStateChange) clickLink_ = onStateChange->onClick.Subscribe([this] { OnStateChangeClicked(); });
}

void StateCardHighlighter::OnStateChangeClicked() {
    // A hidden screen re-colours when it is shown again (OnEnable).
    if (isActiveAndEnabled()) StartCoroutine(EColourAfterClick());
}

engine::Routine StateCardHighlighter::EColourAfterClick() {
    co_await engine::EndOfFrame();
    ReColour();
}

void StateCardHighlighter::OnEnable() {
    // The state may have changed on another screen while this one was hidden.
    if (coloured_) ReColour();
}

void StateCardHighlighter::ReColour() {
    LevelUnlockManager* manager = LevelUnlockManager::Instance();
    const std::string current = manager ? manager->GetCurrentStateName() : std::string();
    for (const auto& card : GeneratedCardFiller) {
        if (!card) continue;
        // The match is by name, not by object, so two states sharing a name would both be
        // highlighted. A card not yet bound to a state counts as unselected.
        const bool selected = card->state() && card->state()->stateName == current;
        card->ChangeToSelectColor(selected ? onSelectColor : onDeSelectColor);
    }
}

void StateCardHighlighter::OnDestroy() {
    clickLink_.Reset();
}

void StateCardHighlighter::Describe(engine::Fields<StateCardHighlighter>& f) {
    f("onStateChange", &StateCardHighlighter::onStateChange);
    f("onSelectColor", &StateCardHighlighter::onSelectColor);
    f("onDeSelectColor", &StateCardHighlighter::onDeSelectColor);
}

ZEN_COMPONENT(StateCardHighlighter);

}  // namespace Script::LicenseLevel
