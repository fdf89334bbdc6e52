/*
 * Runs a splash of fixed length: Start resets the clock and fills in the text, then Update adds up
 * frame time until the limit and raises the completion event. The bar follows that clock and
 * measures no loading work.
 */
#include "menu/SplashController.h"

#include <algorithm>
#include <ctime>

#include <spdlog/fmt/fmt.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

std::string SplashController::CopyrightText(int year, const std::string& company) {
    return fmt::format("© {} {}", year, company);
}

int SplashController::CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 125 becomes 2025.
    return local.tm_year + 1900;
}

void SplashController::Start() {
    gameObject().world().targetFrameRate = kTargetFrameRate;
    if (engine::ui::Text* label = CopyrightTextField.Get())
        label->SetText(CopyrightText(CurrentYear(), CompanyName));
    elapsed_ = 0.0f;
    SetBar(0.0f);
}

void SplashController::Update() {
    elapsed_ += engine::Time::deltaTime();
    // At 1.5 s the ratio is 1.5 and SetBar clamps it to 1, so the bar stays full until the end.
    SetBar(elapsed_ / kBarSeconds);
    if (elapsed_ <= kSplashSeconds) return;
    onSplashAnimationComplete.Invoke();
    // elapsed_ stays above the limit, so without this the event would be raised again on the next
    // frame.
    SetEnabled(false);
}

void SplashController::SetBar(float fill) {
    if (engine::ui::Image* bar = LoadingBar.Get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void SplashController::Describe(engine::Fields<SplashController>& f) {
    f("CompanyName", &SplashController::CompanyName);
    f("CopyrightTextField", &SplashController::CopyrightTextField);
    f("LoadingBar", &SplashController::LoadingBar);
    f("onSplashAnimationComplete", &SplashController::onSplashAnimationComplete);
}

ZEN_COMPONENT(SplashController);
