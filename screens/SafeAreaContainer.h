#pragma once
// SafeAreaContainer: keeps a full-screen UI rect inside the screen's safe area, so nothing under
// it is hidden by a notch or a rounded corner. Whenever the safe area changes, the rect's edges
// are set in from its parent's edges by the safe area's insets (converted from screen pixels to
// the parent's layout units). An ignored axis keeps zero insets on both of its edges (a top bar
// may run under the notch while staying clear of the side cut-outs). The fit is also redone when
// the parent's width changes (a new canvas scale turns the same pixels into other units).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

class SafeAreaContainer : public engine::Component {
public:
    bool IgnoreVerticalSafeArea = false;
    bool IgnoreHorizontalSafeArea = false;

    void Start() override;
    void Update() override;

    // Fits the rect to `safeArea` now (screen pixels).
    void ApplySafeArea(const engine::ui::Rect& safeArea);
    const engine::ui::Rect& lastSafeArea() const { return lastSafeArea_; }

    static void Describe(engine::Fields<SafeAreaContainer>& f);

private:
    float ParentWidth();

    engine::ui::Rect lastSafeArea_{};
    float lastParentWidth_ = 0.0f;
    bool applied_ = false;
    engine::Ref<engine::ui::RectTransform> parent_;
    engine::Ref<engine::ui::Canvas> canvas_;  // the root canvas above, found once
};
