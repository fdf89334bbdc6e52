#include "progression/LevelTimerText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Script::LicenseLevel {

namespace {
// A day of driving is more than any level lasts; the label never needs more digits.
constexpr float kLongestShown = 24.0f * 3600.0f;

int WholeSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) return 0;
    return static_cast<int>(std::min(seconds, kLongestShown));
}
}  // namespace

std::string LevelTimerText::Format(float seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void LevelTimerText::Start() {
    if (!label) label = GetComponent<engine::ui::Text>();
    if (!clock) clock = engine::FindObjectOfType<StarSystemHandler>(true);
    if (!clock)
        engine::Log::Warning(
            "LevelTimerText on '{}': the scene has no level clock (StarSystemHandler); "
            "the timer stays at 0:00",
            name());
    Show(clock ? clock->currentTime : 0.0f);
}

void LevelTimerText::Update() {
    const StarSystemHandler* handler = clock.Get();
    if (handler && handler->timer) Show(handler->currentTime);
}

void LevelTimerText::Show(float seconds) {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    // The text changes once a second; only then is the label laid out again.
    const int whole = WholeSeconds(seconds);
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    text->SetText(Format(seconds));
}

void LevelTimerText::Describe(engine::Fields<LevelTimerText>& f) {
    f("clock", &LevelTimerText::clock);
    f("label", &LevelTimerText::label);
}

ZEN_COMPONENT(LevelTimerText);

}  // namespace Script::LicenseLevel
