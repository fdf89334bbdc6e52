#pragma once
// CountDownTimer: a countdown whose end time is kept in the preference store under
// "Key_timer_" + its identifier (local date-time text), so it can go on after a restart.
//
// ResetAndRestartTimer(t) stores end = now + t and runs; StartTimer(true) goes on from the stored
// end time (or, when that has passed, counts as up and, with informIfUpOnResume, raises OnTimerIsUp
// once). Running is a linear tween of the remaining seconds down to 0 on unscaled time: it reports
// OnTimerValueUpdated(whole seconds left) at the start and whenever the value moved by more than
// 0.9 s, and raises OnTimerIsUp at the end. With ResumeOnEnabled, enabling the component goes on
// from a stored end time still in the future; with pauseOnDisable, disabling pauses it.
//
// "Now" is DateAndTimeHelper's local clock (replaceable in tests). A stored end time that cannot
// be read logs a warning and counts as the zero date-time (up).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

class CountDownTimer : public engine::Component {
public:
    engine::Event<> OnTimerIsUp;
    engine::Event<> OnReset;
    engine::Event<> OnCancelled;
    engine::Event<long long> OnTimerValueUpdated;

    bool informIfUpOnResume = false;
    bool ResumeOnEnabled = false;

    void SetID(std::string id, bool pauseOnDisable);
    const std::string& GetId() const { return id_; }
    void SetTimeLength(double seconds) { length_ = seconds; }
    double timeLength() const { return length_; }

    void StartTimer(bool continueTimer);
    // seconds = -1: the set length.
    void ResetAndRestartTimer(double seconds = -1);
    void ResetTimer();
    void PauseCountDown();
    void ResumeCountDown();
    void KillCountDown();
    void CancelCountDown();
    bool CanContinueFromSavedTimer();

    // Up when the stored end time is not in the future (read from the store each call).
    bool IsTimerUp() const;
    bool Cancel() const { return cancelled_; }
    // Marks cancelled and up and raises OnCancelled, without stopping a running countdown.
    void SetCancel(bool cancel);

    // End times in DateAndTimeHelper ticks (local), stored as text.
    void SaveEndTimer(std::int64_t ticks);
    std::int64_t GetEndTimer() const;

    bool running() const { return tween_.IsActive(); }
    double remainingSeconds() const { return remaining_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ticks as "YYYY-MM-DD HH:MM:SS" (the zero date-time for 0).
    static std::string TicksToText(std::int64_t ticks);

private:
    void Run(double seconds);
    std::string StorageKey() const;

    std::string id_;
    bool pauseOnDisable_ = false;
    bool timerUp_ = true;
    bool cancelled_ = true;
    double remaining_ = 0;
    double length_ = 0;
    double lastReported_ = 0;
    engine::tween::Tween tween_;
};
