#pragma once
// LevelTutorialHand: the level screen's first-run hand. Until the state's tutorial level has been
// passed (it has no stored best time), a tapping hand points at the tutorial's card, following the
// card as the list scrolls; once it is passed, or in a state without a tutorial, the hand stays
// hidden. It looks again whenever the card list is rebuilt (a state change, a return from a level).

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class UiAnimator;
namespace Script::LicenseLevel {
class LevelLister;
class LevelSelectionUI;
}  // namespace Script::LicenseLevel

class LevelTutorialHand : public engine::Component {
public:
    engine::Ref<engine::GameObject> hand;
    engine::Ref<UiAnimator> handAnim;
    engine::Ref<Script::LicenseLevel::LevelLister> lister;
    static constexpr const char* kClickState = "Click";

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { bindings_.Release(); }
    // Finds the card to point at (none once the tutorial has been passed).
    void Refresh();
    Script::LicenseLevel::LevelSelectionUI* target() const { return card_.Get(); }

    static void Describe(engine::Fields<LevelTutorialHand>& f);

private:
    engine::Ref<Script::LicenseLevel::LevelSelectionUI> card_;
    ListenerBindings bindings_;
};
