/*
 * Slides a row of cards sideways to a chosen one and then hands that card to the highlighter.
 * ScrollTo is the way in, reached from the delayed call in OnEnable or by name through the method
 * registry: it cancels a running glide, undoes the earlier highlight and starts EScroll. EScroll
 * takes both ends of the move from PositionOf and writes a new x every frame; scroll_ holds the
 * handle of the running glide.
 */
#include "screens/AutoScrollComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/MenuHandOver.h"
#include "shell/timing/GameWait.h"

void AutoScrollComponent::OnEnable() {
    GameWait::Wait(
        this, "ScrollToElement",
        [this] {
            // element is read when the wait ends, so a change made during it still counts; the
            // component may also have been disabled meanwhile.
            if (isActiveAndEnabled()) ScrollTo(element);
        },
        kEnableDelaySeconds);
}

int AutoScrollComponent::ItemCount() const {
    if (total > 0) return total;
    if (!scrollView) return 0;
    int n = 0;
    for (const engine::Transform* child : scrollView->transform().children())
        if (child->gameObject().activeSelf() && !child->gameObject().IsBeingDestroyed()) ++n;
    return n;
}

float AutoScrollComponent::ViewportWidth() const {
    if (scrollRect) {
        if (scrollRect->viewport) return scrollRect->viewport->rect().width;
        return engine::ui::RectTransform::Of(scrollRect->gameObject()).rect().width;
    }
    if (scrollView && scrollView->parentRect()) return scrollView->parentRect()->rect().width;
    return 0.0f;
}

// With W = 2000, w = 500 and 10 cards, s is 10 - 10 / 4 = 7.5 and one card step is 1500 / 7.5 =
// 200. Card 3 gives 1000 - 600 = 400; cards 8 and 9 are both held at 7.5 and give -500.
float AutoScrollComponent::PositionOf(int i) const {
    if (!scrollView) return 0.0f;
    const float W = scrollView->rect().width;
    const float w = ViewportWidth();
    const float count = static_cast<float>(ItemCount());
    // Cards beyond the first viewport; none (or an unmeasured view) means nothing to scroll.
    const float s = (W > 0 && w > 0) ? count - count / (W / w) : 0.0f;
    if (s <= 0 || W <= w) return W * 0.5f;
    return W * 0.5f - (W - w) / s * std::clamp(static_cast<float>(i), 0.0f, s);
}

// Callers check scrollView first, as it is dereferenced here without a test.
void AutoScrollComponent::SetContentX(float x) {
    glm::vec2 p = scrollView->anchoredPosition();
    p.x = x;
    scrollView->SetAnchoredPosition(p);
}

void AutoScrollComponent::ScrollTo(int i) {
    if (!scrollView) {
        engine::Log::Warning("AutoScrollComponent on '{}' has no content rect (scrollView) to scroll", name());
        return;
    }
    if (scroll_) StopCoroutine(scroll_);
    scroll_ = {};
    if (levelHighlighter) levelHighlighter->ScaleNormal();
    lastTarget_ = i;
    // On an inactive object the target is only remembered: nothing moves and no card is enlarged.
    if (!gameObject().activeInHierarchy()) return;
    scroll_ = StartCoroutine(EScroll(i));
}

engine::Routine AutoScrollComponent::EScroll(int i) {
    const int last = std::max(ItemCount() - 1, 0);
    // For card 0 both ends are equal, so the content stands still for the scroll time before the
    // card is enlarged.
    const float from = PositionOf(std::clamp(i - 1, 0, last));
    const float to = PositionOf(i);
    if (scrollRect) scrollRect->StopMovement();
    SetContentX(from);
    for (float t = 0; t < kScrollSeconds;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        if (!scrollView) co_return;
        // The cap at 1 makes the last step land exactly on the target, however long the frame was.
        SetContentX(from + (to - from) * std::min(t / kScrollSeconds, 1.0f));
    }
    scroll_ = {};
    if (levelHighlighter) levelHighlighter->ScaleLevel(i);
}

void AutoScrollComponent::ResetLastLevelBoolean() {
    // The hand-over statics the main menu reads (MainMenuCommunicator's own).
    Script::LicenseLevel::MenuHandOver::LaskUnlockedLevel() = true;
}

void AutoScrollComponent::Describe(engine::Fields<AutoScrollComponent>& f) {
    f("scrollRect", &AutoScrollComponent::scrollRect);
    f("element", &AutoScrollComponent::element);
    f("total", &AutoScrollComponent::total);
    f("scrollView", &AutoScrollComponent::scrollView);
    f("levelHighlighter", &AutoScrollComponent::levelHighlighter);
}

ZEN_COMPONENT(AutoScrollComponent);

namespace {
// The initialiser runs once at program start-up. A ScrollTo argument that is not a JSON integer
// selects card 0.
const bool registered = [] {
    engine::MethodRegistry::Register("AutoScrollComponent", "ResetLastLevelBoolean",
                                     [](engine::Component&, const nlohmann::json&) {
                                         AutoScrollComponent::ResetLastLevelBoolean();
                                     });
    engine::MethodRegistry::Register("AutoScrollComponent", "ScrollTo", [](engine::Component& c, const nlohmann::json& arg) {
        static_cast<AutoScrollComponent&>(c).ScrollTo(arg.is_number_integer() ? arg.get<int>() : 0);
    });
    return true;
}();
}  // namespace
