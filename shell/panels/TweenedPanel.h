#pragma once
// TweenedPanel: base of every pop-up panel. It animates itself in each time it is enabled and out
// when it is closed, takes an index from the scene's ScenePanelsManager so that the back key and
// close-all requests reach it, and at the end either hides (deactivates) or destroys its object.
//
// Opening (OnEnable): subscribe to the panel hubs (unless IgnorePanelController), take a new index,
// draw in front of its siblings, make sure the panel and its overlay have opacity groups, start at
// opacity 0 and play openAnimation. Closing:
//   ClosedWithButtonClick()  a close that animates (buttons, the overlay, PanelCloser, back key);
//   CloseIt()                once per opening: announce InformPanelClose(index), then animate
//                            (button close, scene not changing) or hide at once;
//   CloseThisPanel(index)    the back key's request: only the panel with that index, and only if
//                            CanCloseWithEscapeButton;
//   disabling by any other means closes it as well (without animation).
// The panel tweens run on unscaled time, so panels animate while the game is paused; only the
// overlay fade that follows a slide-in runs on game time. Starting an animation stops the one
// that was running, so a panel reopened while it closes cannot be hidden by the old close.
// A failed animation never leaves a panel half-visible: the panel is hidden (or destroyed).

#include <glm/glm.hpp>

#include "shell/panels/AnimationAction.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class ScenePanelsManager;

class TweenedPanel : public engine::Component {
public:
    // The index of a panel that is not in the manager's bookkeeping.
    static constexpr int kNoIndex = -1;

    // Authored.
    bool destroyOnClose = false;  // false: the panel is only hidden
    engine::tween::Ease openingEase = engine::tween::Ease::OutBack;
    engine::tween::Ease closingEase = engine::tween::Ease::InQuad;
    engine::Ref<engine::ui::CanvasGroup> thisPanelCanvasGroup;  // found or added when missing
    engine::Ref<engine::GameObject> OverlayPanel;               // optional dimming backdrop
    AnimationAction openAnimation = AnimationAction::popUp;
    AnimationAction closeAnimation = AnimationAction::popUp;
    float offScreenDistance = 1500.0f;  // layout units from the centre to the off-screen points
    bool CanCloseWithOverlayPanel = false;
    float animationTime = 0.25f;  // seconds of real time
    engine::Ref<engine::ui::Button> _closeButton;
    bool IgnorePanelController = false;  // stays out of the manager's bookkeeping

    // Run time.
    int index = kNoIndex;
    bool isSceneChanging = false;
    bool isClosing = false;
    bool isDestroyed = false;
    bool closedWithButton = false;

    bool CanCloseWithEscapeButton() const { return canCloseWithEscapeButton_; }
    void SetCanCloseWithEscapeButton(bool can) { canCloseWithEscapeButton_ = can; }

    void ClosedWithButtonClick();
    void CloseIt();
    void CloseThisPanel(int panelIndex);
    void ForceCloseThisPanel(int panelIndex);
    void ForceCloseThePanel();
    void PlayAnimation(bool open);
    void HideOrDestroy();
    void SetToLastSiblingIndex();
    void SetOffScreenPosition();

    engine::ui::CanvasGroup* overlayCanvasGroup() const { return overlayCanvasGroup_.Get(); }
    // The overlay's button (added on the first frame when CanCloseWithOverlayPanel), or nullptr.
    engine::ui::Button* overlayButton() const { return overlayButton_.Get(); }
    glm::vec2 leftPoint() const { return left_; }
    glm::vec2 rightPoint() const { return right_; }
    glm::vec2 topPoint() const { return top_; }
    glm::vec2 bottomPoint() const { return bottom_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<TweenedPanel>& f);

private:
    engine::ui::RectTransform& Rect();
    void EnsureCanvasGroups();
    bool HasBothGroups() const { return thisPanelCanvasGroup && overlayCanvasGroup_; }
    void KillTweens();
    void Pop(bool open, float finalScale, glm::vec2 target);
    void Slide(bool open, glm::vec2 from, glm::vec2 to);
    void Fade(bool open);

    bool canCloseWithEscapeButton_ = true;
    bool offScreenSet_ = false;
    bool warnedNoManager_ = false;
    glm::vec2 left_{0.0f}, right_{0.0f}, top_{0.0f}, bottom_{0.0f};
    engine::Ref<ScenePanelsManager> manager_;
    engine::Ref<engine::ui::CanvasGroup> overlayCanvasGroup_;
    engine::Ref<engine::ui::Button> overlayButton_;
    ListenerBindings panelEvents_;  // the hubs, while enabled
    ListenerBindings buttons_;      // close button and overlay, from the first frame on
};
