#pragma once
// A headless UI scene for tests: a world with a screen-space canvas and an event system, plus
// helpers to build boxes and to record the events objects receive.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// Appends "<object>:<event>" for every pointer event its object receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
};

struct UiScene {
    World world;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    explicit UiScene(int width = 800, int height = 600) {
        Canvas::SetScreenSize(width, height);
        root = world.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }

    // A child with a centred point anchor, placed by its centre in the parent's space.
    GameObject* Object(const std::string& name, GameObject* parent = nullptr, glm::vec2 position = {0, 0},
                       glm::vec2 size = {100, 100}) {
        GameObject* g = world.CreateObject(name);
        g->transform().SetParent(&(parent ? parent : root)->transform(), false);
        RectTransform& rt = RectTransform::Of(*g);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return g;
    }
    GameObject* Box(const std::string& name, GameObject* parent = nullptr, glm::vec2 position = {0, 0},
                    glm::vec2 size = {100, 100}, glm::vec4 color = glm::vec4(1)) {
        GameObject* g = Object(name, parent, position, size);
        g->AddComponent<Image>()->color = color;
        return g;
    }
    Recorder* Record(GameObject* g, std::vector<std::string>& log) {
        auto* r = g->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Screen point of a canvas-centred position (canvas scale 1, screen 800x600 by default).
    glm::vec2 At(glm::vec2 p) const { return glm::vec2(Canvas::ScreenSize()) * 0.5f + p; }
};

}  // namespace uitest
