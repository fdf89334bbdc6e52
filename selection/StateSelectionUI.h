#pragma once
// StateSelectionUI: one card of the state screen: the state's picture and name, a highlight
// background, and a lock veil while the state is locked. The card follows its state: whenever
// the state's unlock state changes it updates itself. A locked state's card still shows its
// picture and name but cannot be pressed.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LevelUnlockManager.h"

namespace Script::LicenseLevel {

class StateSelectionUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> levelSelectionButton;
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::ui::Text> stateName;
    engine::Ref<engine::ui::Image> highLightBg;
    // Shown over the card while the state is locked.
    engine::Ref<engine::GameObject> lockIcon;

    // Binds the card to `state`; a click selects the state and then runs `onStateSelected`.
    void Init(LevelUnlockManager::StateRef state, std::function<void()> onStateSelected);
    void UpdateUI();
    void ChangeToSelectColor(glm::vec4 colour);
    const LevelUnlockManager::StateRef& state() const { return _levelStateData; }

    void OnDestroy() override;

    static void Describe(engine::Fields<StateSelectionUI>& f);

private:
    void OnClick();
    void Unsubscribe();

    LevelUnlockManager::StateRef _levelStateData;
    std::function<void()> onStateSelected_;
    engine::Subscription stateLink_;
    engine::Subscription clickLink_;
};

}  // namespace Script::LicenseLevel
