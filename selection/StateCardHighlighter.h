#pragma once
// StateCardHighlighter: colours the state cards so the current state's card stands out. It
// colours them half a second after the screen starts (once the cards are built), whenever the
// onStateChange button is clicked (the state toggle), and whenever the screen is shown again.
// A click re-colours at the end of its frame: the button's other listeners (the toggle that
// changes the state) may come after this one, and the colours must show the state they leave.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "selection/StateSelectionUI.h"

namespace Script::LicenseLevel {

class StateCardHighlighter : public engine::Component {
public:
    static constexpr float kFirstColourDelay = 0.5f;

    engine::Ref<engine::ui::Button> onStateChange;
    // The state cards (filled by the state list).
    std::vector<engine::Ref<StateSelectionUI>> GeneratedCardFiller;
    glm::vec4 onSelectColor{1.0f, 0.76f, 0.18f, 1.0f};
    glm::vec4 onDeSelectColor{1.0f, 1.0f, 1.0f, 0.0f};

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Current state's card: onSelectColor; every other card: onDeSelectColor.
    void ReColour();

    static void Describe(engine::Fields<StateCardHighlighter>& f);

private:
    engine::Routine EFirstColour();
    engine::Routine EColourAfterClick();
    void OnStateChangeClicked();

    engine::Subscription clickLink_;
    bool coloured_ = false;
};

}  // namespace Script::LicenseLevel
