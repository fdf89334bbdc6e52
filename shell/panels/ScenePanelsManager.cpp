/*
 * Keeps the indices of open panels as a list with the newest on top and sends the back key to that
 * panel. Manager and panels talk through events: a panel draws an index when it opens, and its
 * InformPanelClose removes it. Awake publishes the off-screen points and subscribes, Start
 * registers the instance, and OnDestroy undoes the subscriptions and the registration.
 */
#include "shell/panels/ScenePanelsManager.h"

#include <algorithm>

#include "shell/panels/PanelsHandlerEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"

ScenePanelsManager::Registered ScenePanelsManager::Points() {
    const Registered* r = engine::FindCurrentService<Registered>();
    return r ? *r : Registered{};
}

ScenePanelsManager::Registered& ScenePanelsManager::registered() const {
    return gameObject().world().services().Get<Registered>();
}

ScenePanelsManager* ScenePanelsManager::GetInstance() {
    const Registered* r = engine::FindCurrentService<Registered>();
    ScenePanelsManager* current = r ? r->instance.Get() : nullptr;
    // A manager being destroyed is passed over here and in the search below, so a panel does not
    // draw its index from one about to vanish.
    if (current && !current->IsBeingDestroyed()) return current;
    if (!engine::World::Current()) return nullptr;
    for (ScenePanelsManager* found : engine::FindObjectsOfType<ScenePanelsManager>(true))
        if (!found->IsBeingDestroyed()) return found;
    return nullptr;
}

void ScenePanelsManager::Awake() {
    ComputeOffScreenPoints();
    bindings_ +=
        PanelsHandlerEvent::InformPanelClose().Subscribe([this](int index) { RemoveThePanelInfo(index); });
    bindings_ += PanelsHandlerEvent::ExitPanelOpenStatusEvent().Subscribe(
        [this](bool open) { UpdateExitPanelStatus(open); });
    bindings_ += PanelsHandlerEvent::OnForceCLoseAllPanels().Subscribe([this] { CloseAllPanels(); });
}

void ScenePanelsManager::Start() {
    registered().instance = this;
}

void ScenePanelsManager::OnDestroy() {
    bindings_.Clear();
    // Another manager may have registered since; its entry must stay.
    if (registered().instance.Get() == this) registered().instance.Reset();
}

void ScenePanelsManager::ComputeOffScreenPoints() {
    const glm::vec2 screen(engine::ui::Canvas::ScreenSize());
    // Orientation does not matter: 1920 x 1080 and 1080 x 1920 both give left -960 and top 540.
    const float halfLong = std::max(screen.x, screen.y) * 0.5f;
    const float halfShort = std::min(screen.x, screen.y) * 0.5f;
    Registered& r = registered();
    r.left = {-halfLong, 0.0f, 0.0f};
    r.right = {halfLong, 0.0f, 0.0f};
    r.top = {0.0f, halfShort, 0.0f};
    r.bottom = {0.0f, -halfShort, 0.0f};
}

int ScenePanelsManager::GetMyIndex() {
    // Indices are never reused while the scene runs: a panel still animating out keeps its old
    // index, and a close request for the new panel must not reach it.
    currentPanelIndex_ = ++lastIndex_;
    openPanels_.push_back(currentPanelIndex_);
    return currentPanelIndex_;
}

void ScenePanelsManager::RemoveThePanelInfo(int index) {
    if (auto it = std::find(openPanels_.begin(), openPanels_.end(), index); it != openPanels_.end())
        openPanels_.erase(it);
    // Panels may close out of order: with 1, 2 and 3 open, closing 2 leaves 3 on top, and closing
    // 3 then makes 1 current. 0 can stand for "none" because GetMyIndex starts at 1.
    currentPanelIndex_ = openPanels_.empty() ? 0 : openPanels_.back();
}

void ScenePanelsManager::CloseCurrentPanel() {
    PanelsHandlerEvent::RequestPanelClose().Raise(currentPanelIndex_);
}

void ScenePanelsManager::CloseAllPanels() {
    openPanels_.clear();
    currentPanelIndex_ = 0;
    lastIndex_ = 0;
}

void ScenePanelsManager::BackButtonPressed() {
    // A panel that refuses the back key stays on the list, so the exit panel is not offered while
    // it is open.
    if (IsPanelOpen()) {
        CloseCurrentPanel();
        return;
    }
    OpenExitPanel();
}

void ScenePanelsManager::OpenExitPanel() {
    PanelsHandlerEvent::OnRequestExitPanelOpen().Raise();
}

bool ScenePanelsManager::BackKeyPressed(bool panelOpen) {
    using namespace engine::input;
    if (Keyboard* k = Keyboard::current(); k && k->WasPressedThisFrame(SDL_SCANCODE_ESCAPE)) return true;
    if (!panelOpen) return false;
    Gamepad* pad = Gamepad::current();
    return pad && pad->WasPressedThisFrame(GamepadButton::East);
}

void ScenePanelsManager::Update() {
    if (BackKeyPressed(IsPanelOpen())) BackButtonPressed();
}

void ScenePanelsManager::Describe(engine::Fields<ScenePanelsManager>&) {}

ZEN_COMPONENT(ScenePanelsManager);
