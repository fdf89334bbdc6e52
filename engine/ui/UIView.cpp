/*
 * Shows and hides a view by running a fade and a scale tween side by side and switching the
 * object's active flag. Show activates first and then animates; Hide animates first and
 * deactivates when the fade completes. Both begin by stopping whatever was running, so the two
 * never compete. hiding_ is what tells the directions apart, since the tweens look alike either
 * way.
 */
#include "engine/ui/UIView.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {

using tween::Tweens;

// Looked up once and cached, then looked up again if the cached group is gone. It never fails, as
// a missing group is added.
CanvasGroup& UIView::Group() {
    if (CanvasGroup* g = group_.Get()) return *g;
    CanvasGroup* g = GetComponent<CanvasGroup>();
    if (!g) g = gameObject().AddComponent<CanvasGroup>();
    group_ = g;
    return *g;
}

void UIView::Awake() {
    Group();
}

void UIView::OnDestroy() {
    // The fade's completion handler captures this view, so it must not outlive it.
    StopAnimation();
}

void UIView::StopAnimation() {
    fade_.Kill();
    scale_.Kill();
    // Cleared here, as a stopped hide is no longer hiding.
    hiding_ = false;
}

void UIView::Restore() {
    CanvasGroup& g = Group();
    g.alpha = 1.0f;
    g.interactable = true;
    g.blocksRaycasts = true;
    transform().SetLocalScale(glm::vec3(1.0f));
}

void UIView::Show(bool instant) {
    // Read before StopAnimation, which clears hiding_ and would make a hiding view look shown.
    const bool wasShown = gameObject().activeSelf() && !hiding_;
    StopAnimation();
    onShow.Invoke();
    CanvasGroup& g = Group();
    // Set before activation, so the view does not appear at full opacity first.
    if (!gameObject().activeSelf()) {
        // A hidden view starts from nothing; one caught while hiding starts where it is.
        g.alpha = 0.0f;
        transform().SetLocalScale(glm::vec3(hiddenScale));
    }
    gameObject().SetActive(true);
    // A view already shown, or still fading in, jumps straight to its final state; only a hidden
    // or hiding one animates.
    if (instant || animationTime <= 0.0f || wasShown) {
        Restore();
        return;
    }
    // An interrupted hide left input off, so it is switched back on as the show starts.
    g.interactable = true;
    g.blocksRaycasts = true;
    fade_ = UiTweens::Fade(g, 1.0f, animationTime).SetEase(showEase).SetUpdate(true);
    scale_ = Tweens::Scale(transform(), 1.0f, animationTime).SetEase(showEase).SetUpdate(true);
}

void UIView::Hide(bool instant) {
    StopAnimation();
    // Already hidden: onHide does not fire, but the look is still reset for the next activation.
    if (!gameObject().activeSelf()) {
        Restore();
        return;
    }
    onHide.Invoke();
    if (instant || animationTime <= 0.0f) {
        // Deactivated before Restore, so the view does not flash back to full opacity. The
        // completion handler below keeps the same order.
        gameObject().SetActive(false);
        Restore();
        return;
    }
    CanvasGroup& g = Group();
    // No presses reach a view on its way out.
    g.interactable = false;
    g.blocksRaycasts = false;
    hiding_ = true;
    scale_ = Tweens::Scale(transform(), hiddenScale, animationTime).SetEase(hideEase).SetUpdate(true);
    fade_ = UiTweens::Fade(g, 0.0f, animationTime).SetEase(hideEase).SetUpdate(true).OnComplete([this] {
        hiding_ = false;
        gameObject().SetActive(false);
        Restore();
    });
}

UIView::Visibility UIView::visibility() const {
    // The order matters: a fade runs in both directions, so hiding_ must be tested before an
    // active fade can mean Showing.
    if (!gameObject().activeSelf()) return Visibility::Hidden;
    if (hiding_) return Visibility::Hiding;
    return fade_.IsActive() ? Visibility::Showing : Visibility::Visible;
}

bool UIView::IsVisible() const {
    const Visibility v = visibility();
    return v == Visibility::Visible || v == Visibility::Showing;
}

bool UIView::IsAnimating() const {
    return fade_.IsActive() || scale_.IsActive();
}

void UIView::Describe(Fields<UIView>& f) {
    f("animationTime", &UIView::animationTime);
    f("hiddenScale", &UIView::hiddenScale);
    f("showEase", &UIView::showEase);
    f("hideEase", &UIView::hideEase);
    f("onShow", &UIView::onShow);
    f("onHide", &UIView::onHide);
}

ZEN_COMPONENT_NAMED(engine::ui::UIView, "UIView");

namespace {
// Content may show and hide views from any event (a button's onClick, another view's onHide).
const bool registered = [] {
    // Runs during static initialisation, so the names are in place before content uses them. An
    // argument that isn't a boolean counts as false, giving the animated form. The cast relies on
    // the component being a UIView.
    MethodRegistry::Register("UIView", "Show", [](Component& c, const nlohmann::json& instant) {
        static_cast<UIView&>(c).Show(instant.is_boolean() && instant.get<bool>());
    });
    MethodRegistry::Register("UIView", "Hide", [](Component& c, const nlohmann::json& instant) {
        static_cast<UIView&>(c).Hide(instant.is_boolean() && instant.get<bool>());
    });
    return true;
}();
}  // namespace

}  // namespace engine::ui
