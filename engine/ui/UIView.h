#pragma once
// UIView: a container of UI (a whole screen, a tab, a side panel) that shows and hides as one,
// either at once or animated. A view is on screen exactly while its object is active: hiding
// (at the end of the animation) deactivates the object, so a hidden view draws nothing, takes no
// pointer hits and runs no per-frame code.
//
//   Show(instant)  activates the object; animated, it fades the view's CanvasGroup from its
//                  current opacity to 1 and grows it from hiddenScale to 1.
//   Hide(instant)  animated, it stops taking input at once, fades to 0 and shrinks to
//                  hiddenScale, then deactivates the object; instant, it deactivates at once.
// Either call stops the animation that was running, so a view shown while it hides ends up
// shown. After a hide the opacity and scale are put back, so a view activated some other way
// (SetActive) is fully visible. The animations run on real time: views animate while the game
// is paused.
//
// The CanvasGroup on the view's object is used (one is added when missing); the view owns its
// alpha, interactable and blocksRaycasts flags.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;

class UIView final : public Component {
public:
    enum class Visibility { Hidden, Showing, Visible, Hiding };

    // Authored.
    float animationTime = 0.25f;  // seconds of real time; 0 makes every change instant
    float hiddenScale = 0.96f;    // the scale an animated view grows from and shrinks to
    tween::Ease showEase = tween::Ease::OutCubic;
    tween::Ease hideEase = tween::Ease::InQuad;
    SerializedEvent<> onShow;  // a show starts (also an instant one)
    SerializedEvent<> onHide;  // a hide starts (also an instant one)

    void Show(bool instant = false);
    void Hide(bool instant = false);

    Visibility visibility() const;
    // Shown or showing (a hiding view no longer counts).
    bool IsVisible() const;
    bool IsAnimating() const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Fields<UIView>& f);

private:
    CanvasGroup& Group();
    void StopAnimation();
    void Restore();  // opacity 1, scale 1, input on

    Ref<CanvasGroup> group_;
    tween::Tween fade_;
    tween::Tween scale_;
    bool hiding_ = false;
};

}  // namespace engine::ui
