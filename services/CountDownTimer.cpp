/*
 * Runs a countdown in two parts: an end time stored as text, which outlives the process, and a
 * tween in memory that drives the events. ResetAndRestartTimer writes the end time and then calls
 * Run; StartTimer(true) works out the seconds left from the stored end and calls Run with them.
 * IsTimerUp looks only at the stored end, so pausing or killing the tween does not change its
 * answer. SetID has to come before the calls that load or save, since the storage key is built
 * from the id.
 */
#include "services/CountDownTimer.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysBeforeEpoch = 719162;
// Stands for "no end time": TicksToText writes it for 0 and GetEndTimer turns it back into 0
// before parsing, so a reset timer logs no warning.
constexpr const char* kZeroText = "0001-01-01 00:00:00";
}  // namespace

std::string CountDownTimer::TicksToText(std::int64_t ticks) {
    if (ticks <= 0) return kZeroText;
    using namespace std::chrono;
    const std::int64_t days = ticks / DateAndTimeHelper::TicksPerDay;
    // Part seconds are dropped, so an end saved at 12.9 s past the minute reads back as 12.
    const std::int64_t secondsOfDay = (ticks % DateAndTimeHelper::TicksPerDay) / DateAndTimeHelper::TicksPerSecond;
    const year_month_day ymd{sys_days{std::chrono::days{days - kDaysBeforeEpoch}}};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), secondsOfDay / 3600,
                       secondsOfDay / 60 % 60, secondsOfDay % 60);
}

std::string CountDownTimer::StorageKey() const { return SaveKeys::Timer(id_); }

void CountDownTimer::SetID(std::string id, bool pauseOnDisable) {
    id_ = std::move(id);
    pauseOnDisable_ = pauseOnDisable;
}

void CountDownTimer::SaveEndTimer(std::int64_t ticks) { engine::PlayerPrefs::SetString(StorageKey(), TicksToText(ticks)); }

std::int64_t CountDownTimer::GetEndTimer() const {
    const std::string text = engine::PlayerPrefs::GetString(StorageKey());
    if (text.empty() || text == kZeroText) return 0;
    const DateAndTimeHelper::DateTime dt = DateAndTimeHelper::ConvertToDateTime(text);
    if (dt == DateAndTimeHelper::DateTime{}) {
        PrintLog::Warning(fmt::format("CountDownTimer '{}': the stored end time cannot be read; it counts as passed", id_));
        return 0;
    }
    return dt.Ticks();
}

bool CountDownTimer::IsTimerUp() const { return GetEndTimer() <= DateAndTimeHelper::GetCurrentTimeInTick(); }

void CountDownTimer::ResetTimer() {
    SaveEndTimer(0);
    timerUp_ = true;
    cancelled_ = true;
    remaining_ = length_;
    OnReset.Raise();
}

void CountDownTimer::ResetAndRestartTimer(double seconds) {
    if (seconds < 0) seconds = length_;
    length_ = seconds;
    ResetTimer();
    SaveEndTimer(DateAndTimeHelper::GetCurrentTimeInTick() +
                 static_cast<std::int64_t>(std::llround(seconds * DateAndTimeHelper::TicksPerSecond)));
    // ResetTimer has just set this flag, and it raised OnReset while the stored end was still
    // zero.
    cancelled_ = false;
    Run(seconds);
}

void CountDownTimer::StartTimer(bool continueTimer) {
    if (!continueTimer) {
        ResetAndRestartTimer(length_);
        return;
    }
    // Whole seconds, cut towards zero: 90.7 s left continues as 90, and 0.6 s left gives 0 and
    // counts as up.
    const std::int64_t left =
        (GetEndTimer() - DateAndTimeHelper::GetCurrentTimeInTick()) / DateAndTimeHelper::TicksPerSecond;
    if (left > 0) {
        cancelled_ = false;
        Run(static_cast<double>(left));
        return;
    }
    timerUp_ = true;
    cancelled_ = true;
    if (informIfUpOnResume) {
        informIfUpOnResume = false;
        OnTimerIsUp.Raise();
    }
}

bool CountDownTimer::CanContinueFromSavedTimer() {
    const bool future = GetEndTimer() > DateAndTimeHelper::GetCurrentTimeInTick();
    timerUp_ = !future;
    cancelled_ = !future;
    return future;
}

void CountDownTimer::Run(double seconds) {
    tween_.Kill();
    timerUp_ = false;
    remaining_ = seconds;
    lastReported_ = seconds;
    OnTimerValueUpdated.Raise(static_cast<long long>(seconds));
    tween_ = engine::tween::Tweens::Value<float>(
                 static_cast<float>(seconds), 0.0f, static_cast<float>(seconds),
                 [this](float v) {
                     remaining_ = v;
                     // Compares with the last reported value, not the last frame. A run from 10
                     // reports 10 at once, then 9.05 passes (0.95 moved) and reports 9, and the
                     // next report waits for a value below 8.15.
                     if (std::abs(lastReported_ - v) > 0.9) {
                         lastReported_ = v;
                         OnTimerValueUpdated.Raise(static_cast<long long>(v));
                     }
                 },
                 &gameObject().world())
                 .SetEase(engine::tween::Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(this)
                 .OnComplete([this] {
                     remaining_ = 0;
                     timerUp_ = true;
                     OnTimerIsUp.Raise();
                 });
}

void CountDownTimer::PauseCountDown() { tween_.Pause(); }
void CountDownTimer::ResumeCountDown() { tween_.Play(); }
void CountDownTimer::KillCountDown() { tween_.Kill(); }

void CountDownTimer::CancelCountDown() {
    SetCancel(true);
    tween_.Kill();
}

void CountDownTimer::SetCancel(bool cancel) {
    if (!cancel) {
        cancelled_ = false;
        return;
    }
    cancelled_ = true;
    timerUp_ = true;
    OnCancelled.Raise();
}

void CountDownTimer::OnEnable() {
    if (ResumeOnEnabled && CanContinueFromSavedTimer()) StartTimer(true);
}

void CountDownTimer::OnDisable() {
    // Only the tween stops; the stored end stays, so with ResumeOnEnabled the time spent disabled
    // is counted off.
    if (pauseOnDisable_) tween_.Pause();
}

// The tween's callbacks hold this, so it must not outlive the component.
void CountDownTimer::OnDestroy() { tween_.Kill(); }

ZEN_COMPONENT(CountDownTimer);
