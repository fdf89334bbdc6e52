#pragma once
// RectTransform: the 2D layout of a UI object, beside its Transform. The Transform gives the
// hierarchy, sibling (= draw) order, rotation and scale; the RectTransform places the object's
// rectangle relative to its parent's:
//
//   anchorMin/anchorMax  fractions of the parent's rect the corners are tied to (equal: a point)
//   pivot                the point of the own rect (fractions) that position, rotation and scale use
//   anchoredPosition     the pivot's offset from the anchor reference point, in layout units
//   sizeDelta            size minus the anchors' span (equal anchors: the size itself)
//
// The resulting local position is written into the Transform, so Transform positions of UI
// objects are screen pixels (y up, origin bottom left) under a screen-space canvas, and Transform
// tweens move UI objects as expected: a move through the Transform is picked up as a new
// anchoredPosition. When the parent's rect changes (screen resize, parent resized, new anchors)
// the anchoredPosition is kept and the Transform follows. Re-parenting keeps whatever the
// Transform kept: the local position (anchoredPosition stays) or the world position.
//
// Use RectTransform::Of(object) to get or add the one RectTransform of an object.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
public:
    static RectTransform& Of(GameObject& object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    glm::vec2 offsetMax() const;  // upper-right corner relative to the upper-right anchor

    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, zero offsets).
    void StretchToParent();

    // The rect in the object's own space: origin at the pivot, layout units.
    Rect rect() const;
    glm::vec2 size() const;
    RectTransform* parentRect() const;

    // Local space of this rect -> screen pixels (the Transform's world matrix).
    glm::mat4 localToScreen() const;
    // The point of the rect's plane under a screen point; false if the rect is degenerate there
    // (scale 0, or seen edge-on).
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    void GetScreenCorners(glm::vec2 out[4]) const;
    Rect ScreenBounds() const;

    // Brings the Transform in line with the layout (see the header comment). Called by every
    // accessor and by the UI passes; the subtree form also handles children whose parent changed size.
    void Sync() const;
    void SyncSubtree() const;

    void Awake() override;

    static void Describe(Fields<RectTransform>& f);

private:
    glm::vec2 AnchorReference() const;
    void Changed(bool sizeChanged);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::vec2 anchoredPosition_{0.0f, 0.0f};

    // What the last Sync saw, to tell layout changes from moves made through the Transform.
    mutable bool synced_ = false;
    mutable glm::vec2 lastLocal_{0.0f};
    mutable glm::vec2 lastReference_{0.0f};
    mutable ObjectId lastParent_;
};

}  // namespace engine::ui
