#pragma once
// AutoScrollComponent: scrolls a horizontal card list to a given card and then has the card
// enlarged (the level list opening on the level the player is at).
//
// The content rect is anchored at the viewport's left edge with its pivot in the middle, so
// its anchored x is W/2 when the first card is at the left edge. With w the viewport width, W the
// content width and s = total - total / (W / w) (the cards that lie beyond one viewport), the
// content stands at x = W/2 - (W - w) / s * clamp(i, 0, s) for card i: card 0 at the left edge,
// the last cards at the right edge. A list that fits in the viewport does not scroll.
//
// A scroll starts from the position of the card before the target and glides to the target in
// 0.5 s of game time, so the player sees the list arrive there. 0.05 s after the component is
// enabled it scrolls to `element` (the layout of freshly built cards has settled by then).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/HighlightLevel.h"

class AutoScrollComponent : public engine::Component {
public:
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kEnableDelaySeconds = 0.05f;

    // The scroll view; its viewport (or its own rect) is the visible width.
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    // Card to scroll to when enabled.
    int element = 0;
    // Number of cards; 0 or less counts the content's active children.
    int total = 0;
    // The content rect that moves.
    engine::Ref<engine::ui::RectTransform> scrollView;
    // Enlarges the card scrolled to.
    engine::Ref<HighlightLevel> levelHighlighter;

    void OnEnable() override;

    // Glides to card i and then enlarges it.
    void ScrollTo(int i);
    // The content's anchored x that shows card i.
    float PositionOf(int i) const;
    int ItemCount() const;
    bool isScrolling() const { return static_cast<bool>(scroll_); }
    int lastTarget() const { return lastTarget_; }

    // The next return to the level list opens on the last level of the unlocked run again.
    static void ResetLastLevelBoolean();

    static void Describe(engine::Fields<AutoScrollComponent>& f);

private:
    engine::Routine EScroll(int i);
    float ViewportWidth() const;
    void SetContentX(float x);

    engine::CoroutineHandle scroll_;
    int lastTarget_ = -1;
};
