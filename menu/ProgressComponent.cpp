/*
 * Drives a timed loading bar: it measures timeToLoad, not the real progress of the load. A load
 * request resets and starts it, Update advances it, and SetPercentage is the one place that writes
 * the value, the slider and the label. Hiding the panel runs on a separate wait started by the
 * loaded event, so a full bar does not close the panel by itself.
 */
#include "menu/ProgressComponent.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "menu/SceneLoader.h"
#include "progression/MenuHandOver.h"
#include "shell/timing/GameWait.h"

using Script::LicenseLevel::MenuHandOver;

void ProgressComponent::Awake() {
    if (!followSceneLoader) return;
    SceneLoader* loader = SceneLoader::Instance();
    // The loader has to exist by now: without one nothing is subscribed, and Awake does not try
    // again later.
    if (!loader) return;
    requestedLink_ =
        loader->OnSceneLoadRequested.Subscribe([this](int index) { HandleLoadRequested(index); });
    loadedLink_ = loader->onSceneLoaded.Subscribe([this](int index) { HandleSceneLoaded(index); });
}

void ProgressComponent::OnDestroy() {
    // Both handlers capture this, so the links must not outlive the component.
    requestedLink_.Reset();
    loadedLink_.Reset();
}

float ProgressComponent::value() const {
    return value_;
}

void ProgressComponent::HandleLoadRequested(int /*index*/) {
    SetPercentage(0.0f);
    ShowLevelImage(MenuHandOver::imageLoad());
    // The loader announces the request before it starts the load, so the active scene is still the
    // one being left.
    const int leaving = gameObject().world().activeScene().buildIndex;
    if (std::find(loadingSkipLevels.begin(), loadingSkipLevels.end(), leaving) != loadingSkipLevels.end())
        return;
    if (engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
    SetProgressBar(timeToLoad);
}

void ProgressComponent::HandleSceneLoaded(int /*index*/) {
    GameWait::Wait(
        this, "DeactivateLoadingPanel", [this] { DeactivateLoadingPanel(); }, timeToLoad);
}

void ProgressComponent::ShowLevelImage(const std::string& picture) {
    engine::ui::Image* image = levelImage.Get();
    if (!image) return;
    image->sprite = picture;
    image->gameObject().SetActive(!picture.empty());
}

void ProgressComponent::SetProgressBar(float seconds) {
    // Share of the bar filled per second: 4 seconds gives 0.25, so a frame of 0.1 s adds 0.025.
    speed_ = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    SetPercentage(0.0f);
    loading_ = true;
    if (seconds <= 0.0f) {
        // No time to show: full at once.
        SetPercentage(1.0f);
        loading_ = false;
        onLoadingComplete().Raise();
    }
}

void ProgressComponent::SetPercentage(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(value_);
    // Truncating means 0.999 still reads 99, so the label reaches 100 only with a full bar.
    const int percent = static_cast<int>(value_ * 100.0f);
    if (engine::ui::Text* label = percentage.Get(); label && percent != shownPercent_) {
        label->SetText(fmt::format("{} %", percent));
        shownPercent_ = percent;
    }
}

void ProgressComponent::Update() {
    if (!loading_) return;
    SetPercentage(value_ + speed_ * engine::Time::unscaledDeltaTime());
    if (value_ < 1.0f) return;
    // Cleared before the event, so a listener that calls SetProgressBar starts a new bar that
    // stays running.
    loading_ = false;
    onLoadingComplete().Raise();
}

void ProgressComponent::DeactivateLoadingPanel() {
    if (engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(false);
    onLoadingPanelDeactivate().Raise();
}

void ProgressComponent::Describe(engine::Fields<ProgressComponent>& f) {
    f("slider", &ProgressComponent::slider);
    f("percentage", &ProgressComponent::percentage);
    f("levelImage", &ProgressComponent::levelImage);
    f("loadingPanel", &ProgressComponent::loadingPanel);
    f("timeToLoad", &ProgressComponent::timeToLoad);
    f("loadingSkipLevels", &ProgressComponent::loadingSkipLevels);
    f("followSceneLoader", &ProgressComponent::followSceneLoader);
}

ZEN_COMPONENT(ProgressComponent);
