/*
 * Fits root canvases to one process-wide screen size and lists them in draw order. Canvases
 * register in a shared list while enabled, and RootCanvases picks and sorts those of one world.
 * SetScreenSize only stores the size, so a new one takes effect at the next UpdateLayout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
glm::ivec2 g_screen{1280, 720};
std::uint64_t g_enableCounter = 0;
// One list serves all worlds, so readers must filter by world.
std::vector<Ref<Canvas>>& Registered() {
    static std::vector<Ref<Canvas>> v;
    return v;
}
}  // namespace

// Clamping to 1 keeps a 0 by 0 window from giving an empty rect or a zero ratio in the scaler.
void Canvas::SetScreenSize(int width, int height) { g_screen = {std::max(1, width), std::max(1, height)}; }
glm::ivec2 Canvas::ScreenSize() { return g_screen; }

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    // Enabling a canvas again gives it a higher number, so it then draws after others of the same
    // sortingOrder.
    enableOrder_ = ++g_enableCounter;
    auto& v = Registered();
    // Dropping dead entries and any earlier one for this canvas keeps it from being listed twice.
    std::erase_if(v, [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
    v.emplace_back(this);
    laidOutScale_ = -1;  // lay out afresh
    UpdateLayout();
}

void Canvas::OnDisable() {
    std::erase_if(Registered(), [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk doesn't stop at the first canvas found, so the outermost one wins.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() {
    Canvas* root = rootCanvas();
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ComputeScale(glm::vec2(g_screen)) : 1.0f;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    const glm::vec2 screen(g_screen);
    const float scale = scaleFactor();
    RectTransform& rt = RectTransform::Of(gameObject());
    Transform& t = transform();
    const glm::vec2 size = screen / scale;
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    // The rect and position are compared too, not just screen and scale, so a change made to them
    // elsewhere is put back. For a 1600 by 1200 screen at scale 2 the size is 800 by 600 and the
    // centre (800, 600).
    const bool changed = screen != laidOutScreen_ || scale != laidOutScale_ || rt.sizeDelta() != size ||
                         t.position() != centre || rt.anchorMin() != glm::vec2(0) ||
                         rt.anchorMax() != glm::vec2(0) || rt.pivot() != glm::vec2(0.5f);
    if (!changed) return;
    laidOutScreen_ = screen;
    laidOutScale_ = scale;
    if (rt.anchorMin() != glm::vec2(0) || rt.anchorMax() != glm::vec2(0)) rt.SetAnchors({0, 0}, {0, 0});
    if (rt.pivot() != glm::vec2(0.5f)) rt.SetPivot({0.5f, 0.5f});
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    // The canvas maps layout units to pixels whatever its own parents do.
    t.SetPosition(centre);
    t.SetRotation({1, 0, 0, 0});
    const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    auto safe = [](float v) { return v != 0 ? v : 1.0f; };
    // Dividing by the parent's scale cancels it: scale 2 under a parent scaled 4 gives a local
    // 0.5, so the canvas still ends at 2. A zero parent axis counts as 1 to avoid a division by
    // zero.
    t.SetLocalScale({scale / safe(parentScale.x), scale / safe(parentScale.y), 1.0f / safe(parentScale.z)});
    rt.SyncSubtree();
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    RootCanvases(world, out);
    return out;
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (const Ref<Canvas>& r : Registered()) {
        Canvas* c = r.Get();
        if (!c || c->IsBeingDestroyed() || &c->gameObject().world() != &world) continue;
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder_ < b->enableOrder_;
    });
}

void Canvas::Describe(Fields<Canvas>& f) { f("sortingOrder", &Canvas::sortingOrder); }

ZEN_COMPONENT(Canvas);

}  // namespace engine::ui
