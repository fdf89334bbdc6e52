/*
 * Turns focus changes into background and foreground events, using a clock time kept in the player
 * prefs. OnApplicationFocus begins and ends the away state, and Update renews the stored time
 * while outOfFocus_ is set. The return reads that time once and decides whether to report it.
 */
#include "ads/AppFocusInformer.h"

#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "shell/debug/PrintLog.h"

namespace GamePackages::Ads {

void AppFocusInformer::Start() {
    if (RefreshEachSession) engine::PlayerPrefs::DeleteKey(kKey);
}

void AppFocusInformer::StoreNow() {
    engine::PlayerPrefs::SetString(kKey, std::to_string(DateAndTimeHelper::GetCurrentTimeInTick()));
}

void AppFocusInformer::Update() {
    if (!outOfFocus_) return;
    runningTime_ += engine::Time::unscaledDeltaTime();
    // Both counters restart at 0 on focus loss, so the first renewal comes once more than 0.99 s
    // has been added up.
    if (runningTime_ - lastTime_ > 0.99f) {
        lastTime_ = runningTime_;
        StoreNow();
    }
}

void AppFocusInformer::OnApplicationFocus(bool focused) {
    if (!focused) {
        OnApplicationFocusChanged().Raise(AppFocusStatus::BackGround);
        outOfFocus_ = true;
        runningTime_ = lastTime_ = 0;
        StoreNow();
        return;
    }
    // A focus gain with no loss before it raises nothing and leaves the stored key alone.
    if (!outOfFocus_) return;
    outOfFocus_ = false;
    const std::string text = engine::PlayerPrefs::GetString(kKey);
    // Deleted before parsing, so text that fails to parse is not met again on the next return.
    engine::PlayerPrefs::DeleteKey(kKey);
    if (text.empty()) return;
    std::int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The number must fill the whole text: "123x" parses as 123 but stops before the end, so it is
    // refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        PrintLog::Error("Couldn't parse the stored time.: " + text);
        return;
    }
    const std::int64_t away = DateAndTimeHelper::GetTickInSecond(DateAndTimeHelper::GetCurrentTimeInTick() - ticks);
    // With the default of 5, a result of 4 stays silent and 5 raises the event.
    if (away >= MinTimeToBeAway) OnApplicationFocusChanged().Raise(AppFocusStatus::ForeGround);
}

void AppFocusInformer::Describe(engine::Fields<AppFocusInformer>& f) {
    f("RefreshEachSession", &AppFocusInformer::RefreshEachSession);
    f("MinTimeToBeAway", &AppFocusInformer::MinTimeToBeAway);
}

ZEN_COMPONENT(AppFocusInformer);

}  // namespace GamePackages::Ads
