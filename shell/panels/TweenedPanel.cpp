/*
 * Runs a pop-up panel from opening to closing. OnEnable subscribes to the panel events, draws an
 * index from the scene's manager and starts the opening animation. Button clicks and back-key
 * requests pass through ClosedWithButtonClick to CloseIt, which announces the index and plays the
 * closing animation; CloseIt on its own skips the animation. Both normally end in HideOrDestroy,
 * and isClosing keeps the OnDisable that follows from announcing the closing twice. An animation
 * that throws also falls back on HideOrDestroy, so the panel is not left half shown.
 */
#include "shell/panels/TweenedPanel.h"

#include <exception>

#include "shell/panels/PanelsHandlerEvent.h"
#include "shell/panels/ScenePanelsManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using engine::tween::Tweens;
using engine::ui::CanvasGroup;
using engine::ui::UiTweens;

namespace {
const glm::vec2 kCentre{0.0f, 0.0f};

CanvasGroup* FindOrAddGroup(engine::GameObject& g) {
    if (auto* group = g.GetComponent<CanvasGroup>()) return group;
    return g.AddComponent<CanvasGroup>();
}
}  // namespace

engine::ui::RectTransform& TweenedPanel::Rect() {
    return engine::ui::RectTransform::Of(gameObject());
}

void TweenedPanel::OnEnable() {
    if (!manager_) manager_ = ScenePanelsManager::GetInstance();
    if (!IgnorePanelController) {
        panelEvents_.Clear();
        panelEvents_ += PanelsHandlerEvent::RequestPanelClose().Subscribe([this](int i) { CloseThisPanel(i); });
        panelEvents_ += PanelsHandlerEvent::OnForceCLoseAllPanels().Subscribe([this] { ForceCloseThePanel(); });
        panelEvents_ +=
            PanelsHandlerEvent::SceneIsBeingChangedEvent().Subscribe([this] { isSceneChanging = true; });
    }
    // A hidden panel can be opened again: flags left from its last closing would make CloseIt
    // return early or skip the animation.
    isSceneChanging = false;
    isClosing = false;
    // A panel outside the bookkeeping takes no index: nothing would ever give it back, and the
    // manager would count it as open for the rest of the scene.
    index = kNoIndex;
    if (!IgnorePanelController) {
        if (ScenePanelsManager* m = manager_.Get()) {
            index = m->GetMyIndex();
        } else if (!warnedNoManager_) {
            // Logged once per panel, not at each opening. The index stays kNoIndex, so CloseIt
            // announces nothing.
            warnedNoManager_ = true;
            engine::Log::Warning(
                "Panel '{}' opened without a ScenePanelsManager in the scene: the back key "
                "cannot close it",
                name());
        }
    }
    SetToLastSiblingIndex();
    if (!offScreenSet_) SetOffScreenPosition();
    // The groups must exist before the alpha is set. From 0, the opening animation brings the
    // panel's alpha back to 1.
    EnsureCanvasGroups();
    thisPanelCanvasGroup->alpha = 0.0f;
    PlayAnimation(true);
}

void TweenedPanel::Start() {
    // The click handlers stay in buttons_ until OnDestroy, unlike panelEvents_, which OnDisable
    // clears, so they outlast hiding and reopening.
    if (engine::ui::Button* close = _closeButton.Get())
        buttons_ += close->onClick.Subscribe([this] { ClosedWithButtonClick(); });
    if (CanCloseWithOverlayPanel) {
        if (engine::GameObject* overlay = OverlayPanel.Get()) {
            auto* button = overlay->GetComponent<engine::ui::Button>();
            if (!button) button = overlay->AddComponent<engine::ui::Button>();
            overlayButton_ = button;
            buttons_ += button->onClick.Subscribe([this] { ClosedWithButtonClick(); });
        }
    }
}

void TweenedPanel::OnDisable() {
    panelEvents_.Clear();
    // A panel hidden by other code has not announced its closing yet. CloseIt gives the index
    // back, or the manager would still count the panel as open; with destroyOnClose set it also
    // destroys the panel.
    if (!isClosing) CloseIt();
    // Hidden now: what is left of an animation would only touch a panel no one sees (or an
    // overlay that is not below it).
    KillTweens();
}

void TweenedPanel::OnDestroy() {
    isDestroyed = true;
    panelEvents_.Clear();
    buttons_.Clear();
    // Only this panel's own tweens: other panels may be animating right now.
    KillTweens();
}

void TweenedPanel::EnsureCanvasGroups() {
    if (!thisPanelCanvasGroup) thisPanelCanvasGroup = FindOrAddGroup(gameObject());
    if (engine::GameObject* overlay = OverlayPanel.Get(); overlay && !overlayCanvasGroup_)
        overlayCanvasGroup_ = FindOrAddGroup(*overlay);
}

void TweenedPanel::SetToLastSiblingIndex() {
    try {
        transform().SetAsLastSibling();
    } catch (const std::exception& e) {
        engine::Log::Warning("Panel '{}' could not be drawn in front of its siblings: {}", name(), e.what());
    }
}

void TweenedPanel::SetOffScreenPosition() {
    // Computed at the first opening only, so a later change of offScreenDistance has no effect. A
    // distance of 1000 puts left_ at (-1000, 0).
    left_ = {-offScreenDistance, 0.0f};
    right_ = {offScreenDistance, 0.0f};
    top_ = {0.0f, offScreenDistance};
    bottom_ = {0.0f, -offScreenDistance};
    offScreenSet_ = true;
}

void TweenedPanel::ClosedWithButtonClick() {
    closedWithButton = true;
    CloseIt();
}

void TweenedPanel::CloseIt() {
    if (isClosing) return;
    // Set before the panel is hidden, because hiding leads to OnDisable, which would otherwise
    // call CloseIt again.
    isClosing = true;
    if (!IgnorePanelController && index != kNoIndex) PanelsHandlerEvent::InformPanelClose().Raise(index);
    // The closing animation needs a close through ClosedWithButtonClick, an active panel and no
    // scene change under way; otherwise the panel goes at once.
    if (!isSceneChanging && closedWithButton && isActiveAndEnabled())
        PlayAnimation(false);
    else
        HideOrDestroy();
    closedWithButton = false;
}

void TweenedPanel::CloseThisPanel(int panelIndex) {
    if (panelIndex != index || !canCloseWithEscapeButton_) return;
    // A repeated request for this index cuts the closing animation short.
    if (isClosing) {
        HideOrDestroy();
        return;
    }
    // Closes like a button: the manager hears of it at once, so a second back press reaches the
    // panel below instead of restarting this one's animation.
    ClosedWithButtonClick();
}

void TweenedPanel::ForceCloseThisPanel(int panelIndex) {
    if (panelIndex != index) return;
    canCloseWithEscapeButton_ = true;
    // isClosing is left as it is, so OnDisable still announces the index if no closing had begun.
    gameObject().SetActive(false);
}

void TweenedPanel::ForceCloseThePanel() {
    try {
        canCloseWithEscapeButton_ = true;
        // Set first so that OnDisable does not call CloseIt: the manager empties its whole list on
        // the same event and needs no index back. It also means the panel is hidden here, not
        // destroyed, even with destroyOnClose set.
        isClosing = true;
        KillTweens();
        gameObject().SetActive(false);
    } catch (const std::exception& e) {
        engine::Log::Warning("Force close failed.{}", e.what());
    }
}

void TweenedPanel::HideOrDestroy() {
    try {
        if (destroyOnClose)
            engine::Destroy(&gameObject());
        else
            gameObject().SetActive(false);
    } catch (const std::exception& e) {
        engine::Log::Warning("NullReference exception: {}", e.what());
    }
}

void TweenedPanel::KillTweens() {
    Tweens::Kill(gameObject());
    if (engine::GameObject* overlay = OverlayPanel.Get()) Tweens::Kill(*overlay);
}

void TweenedPanel::PlayAnimation(bool open) {
    try {
        KillTweens();
        // An earlier pop may have left the scale anywhere from 0 to 2, and the slides and the fade
        // do not set it themselves.
        transform().SetLocalScale(glm::vec3(1.0f));
        const glm::vec2 current = Rect().anchoredPosition();
        switch (open ? openAnimation : closeAnimation) {
            case AnimationAction::popUp:
                Pop(open, open ? 1.0f : 2.0f, kCentre);
                break;
            case AnimationAction::popIn:
                Pop(open, open ? 1.0f : 0.0f, current);
                break;
            case AnimationAction::slideToRight:
                // Opening keeps the other axis: a panel at (30, 80) jumps to left_ and slides to
                // (0, 80). Closing ignores the start point and moves from wherever the panel is to
                // the opposite side.
                Slide(open, left_, open ? glm::vec2(0.0f, current.y) : right_);
                break;
            case AnimationAction::slideToLeft:
                Slide(open, right_, open ? glm::vec2(0.0f, current.y) : left_);
                break;
            case AnimationAction::slideUp:
                Slide(open, bottom_, open ? glm::vec2(current.x, 0.0f) : top_);
                break;
            case AnimationAction::slideDown:
                Slide(open, top_, open ? glm::vec2(current.x, 0.0f) : bottom_);
                break;
            case AnimationAction::fadeInOut:
                Rect().SetAnchoredPosition(kCentre);
                Fade(open);
                break;
            case AnimationAction::noAction:
            default:
                if (open) {
                    // OnEnable set the alpha to 0 and no tween runs here to raise it. An unknown
                    // enum value takes this branch too.
                    if (CanvasGroup* g = thisPanelCanvasGroup.Get()) g->alpha = 1.0f;
                    gameObject().SetActive(true);
                } else {
                    HideOrDestroy();
                }
                break;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("Panel '{}' animation failed: {}", name(), e.what());
        HideOrDestroy();
    }
}

void TweenedPanel::Pop(bool open, float finalScale, glm::vec2 target) {
    try {
        engine::Transform& t = transform();
        engine::ui::RectTransform& rect = Rect();
        CanvasGroup* panel = thisPanelCanvasGroup.Get();
        CanvasGroup* overlay = overlayCanvasGroup_.Get();
        const float time = animationTime;
        if (open) {
            if (overlay) overlay->alpha = 0.0f;
            t.SetLocalScale(glm::vec3(0.0f));
            UiTweens::AnchorPos(rect, target, time).SetUpdate(true);
            if (panel) UiTweens::Fade(*panel, 1.0f, time).SetUpdate(true);
            // The backdrop starts to fade in only when the panel is fully grown, so with
            // animationTime 0.3 the whole opening takes 0.6 s.
            Tweens::Scale(t, finalScale, time)
                .SetEase(openingEase)
                .SetUpdate(true)
                .OnComplete([this, target] {
                    if (HasBothGroups())
                        UiTweens::Fade(*overlayCanvasGroup_, 1.0f, animationTime).SetUpdate(true);
                    Rect().SetAnchoredPosition(target);
                });
            return;
        }
        if (isDestroyed) return;
        // With a backdrop the panel closes in half the time and heads for the centre, whatever
        // target says. For animationTime 0.5, the move, the scaling and the backdrop's fade take
        // 0.25 s and the panel's own fade 0.2 s.
        if (overlay) {
            UiTweens::Fade(*overlay, 0.0f, time * 0.5f).SetUpdate(true);
            UiTweens::AnchorPos(rect, kCentre, time * 0.5f).SetUpdate(true);
            if (panel) UiTweens::Fade(*panel, 0.0f, time / 2.5f).SetUpdate(true);
            // Hiding hangs on the scale tween, which none of the other closing tweens is set to
            // outlast.
            Tweens::Scale(t, finalScale, time * 0.5f).SetEase(closingEase).SetUpdate(true).OnComplete([this] {
                HideOrDestroy();
            });
        } else {
            UiTweens::AnchorPos(rect, target, time).SetUpdate(true);
            if (panel) UiTweens::Fade(*panel, 0.0f, time).SetUpdate(true);
            Tweens::Scale(t, finalScale, time).SetEase(closingEase).SetUpdate(true).OnComplete([this] {
                HideOrDestroy();
            });
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("Exception throw on panel pop animation. {}", e.what());
        HideOrDestroy();
    }
}

void TweenedPanel::Slide(bool open, glm::vec2 from, glm::vec2 to) {
    try {
        engine::ui::RectTransform& rect = Rect();
        CanvasGroup* panel = thisPanelCanvasGroup.Get();
        const float time = animationTime;
        if (open) {
            if (CanvasGroup* overlay = overlayCanvasGroup_.Get()) overlay->alpha = 0.0f;
            rect.SetAnchoredPosition(from);
            UiTweens::AnchorPos(rect, to, time).SetEase(openingEase).SetUpdate(true).OnComplete([this, to] {
                // The backdrop dims on game time: it waits while the game is paused.
                if (HasBothGroups()) UiTweens::Fade(*overlayCanvasGroup_, 1.0f, animationTime);
                Rect().SetAnchoredPosition(to);
            });
            if (panel) UiTweens::Fade(*panel, 1.0f, time).SetUpdate(true);
            return;
        }
        if (isDestroyed) return;
        UiTweens::AnchorPos(rect, to, time).SetEase(closingEase).SetUpdate(true).OnComplete([this] {
            HideOrDestroy();
        });
        // The panel's own alpha is not faded here: it leaves by moving, and only the backdrop
        // fades.
        if (HasBothGroups()) UiTweens::Fade(*overlayCanvasGroup_, 0.0f, time).SetUpdate(true);
    } catch (const std::exception& e) {
        engine::Log::Warning("Exception throw on panel sliding animation. {}", e.what());
        HideOrDestroy();
    }
}

void TweenedPanel::Fade(bool open) {
    try {
        CanvasGroup* panel = thisPanelCanvasGroup.Get();
        CanvasGroup* overlay = overlayCanvasGroup_.Get();
        const float time = animationTime;
        if (open) {
            // Here the backdrop fades in together with the panel, not after it as in Pop and
            // Slide.
            if (overlay) {
                overlay->alpha = 0.0f;
                UiTweens::Fade(*overlay, 1.0f, time).SetUpdate(true);
            }
            if (panel) UiTweens::Fade(*panel, 1.0f, time).SetUpdate(true);
            return;
        }
        // The fade of the panel's group is what ends this closing. Without a group no tween would
        // ever call HideOrDestroy, so it is called directly.
        if (!panel) {
            HideOrDestroy();
            return;
        }
        UiTweens::Fade(*panel, 0.0f, time).SetUpdate(true).OnComplete([this] { HideOrDestroy(); });
        if (overlay) UiTweens::Fade(*overlay, 0.0f, time).SetUpdate(true);
    } catch (const std::exception& e) {
        engine::Log::Warning("Exception throw on panel sliding animation. {}", e.what());
        HideOrDestroy();
    }
}

void TweenedPanel::Describe(engine::Fields<TweenedPanel>& f) {
    f("destroyOnClose", &TweenedPanel::destroyOnClose);
    // Listed without the member's trailing underscore; data that names the field must use this
    // spelling.
    f("CanCloseWithEscapeButton", &TweenedPanel::canCloseWithEscapeButton_);
    f("openingEase", &TweenedPanel::openingEase);
    f("closingEase", &TweenedPanel::closingEase);
    f("thisPanelCanvasGroup", &TweenedPanel::thisPanelCanvasGroup);
    f("OverlayPanel", &TweenedPanel::OverlayPanel);
    f("openAnimation", &TweenedPanel::openAnimation);
    f("closeAnimation", &TweenedPanel::closeAnimation);
    f("offScreenDistance", &TweenedPanel::offScreenDistance);
    f("CanCloseWithOverlayPanel", &TweenedPanel::CanCloseWithOverlayPanel);
    f("animationTime", &TweenedPanel::animationTime);
    f("_closeButton", &TweenedPanel::_closeButton);
    f("IgnorePanelController", &TweenedPanel::IgnorePanelController);
}

ZEN_COMPONENT(TweenedPanel);

namespace {
// The lambda runs during static initialisation, and the bool only gives it something to
// initialise. Of the two names, ClosedWithButtonClick asks for the closing animation and CloseIt
// does not.
const bool registered = [] {
    engine::MethodRegistry::Register("TweenedPanel", "ClosedWithButtonClick", &TweenedPanel::ClosedWithButtonClick);
    engine::MethodRegistry::Register("TweenedPanel", "CloseIt", &TweenedPanel::CloseIt);
    return true;
}();
}  // namespace
