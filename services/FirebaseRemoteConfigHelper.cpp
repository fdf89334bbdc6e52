/*
 * Drives the remote-configuration client through a chain of callbacks: Initialize sends the
 * defaults and fetches, OnFetched activates a successful fetch, and SaveAndAnnounce stores and
 * raises the values. The keys remembered by Initialize decide what the last step handles. Each
 * callback checks the shared alive flag first, since the helper may be destroyed while the client
 * is still working.
 */
#include "services/FirebaseRemoteConfigHelper.h"

#include "shell/timing/DateAndTimeHelper.h"
#include "shell/debug/PrintLog.h"
#include "services/FirebaseInit.h"

FirebaseRemoteConfigHelper::FirebaseRemoteConfigHelper(services::RemoteConfigClient& client) : client_(client) {}

FirebaseRemoteConfigHelper::~FirebaseRemoteConfigHelper() { *alive_ = false; }

void FirebaseRemoteConfigHelper::Initialize(const services::OrderedDefaults* defaults) {
    // initialised_ turns true only once the defaults have landed, so initializeCalled_ is what
    // stops a second call before that.
    if (initialised_ || initializeCalled_) return;
    initializeCalled_ = true;
    const services::OrderedDefaults none;
    const services::OrderedDefaults& list = defaults ? *defaults : none;
    keys_.clear();
    // Entries with an empty key are left out of keys_, though the client still receives the whole
    // list.
    for (const auto& [key, value] : list)
        if (!key.empty()) keys_.push_back(key);
    PrintLog::Log("Initializing remote config.");
    std::weak_ptr<bool> alive = alive_;
    client_.SetDefaultsAsync(list, [this, alive] {
        if (auto a = alive.lock(); a && *a) initialised_ = true;
    });
    FetchDataAsync();
}

void FirebaseRemoteConfigHelper::FetchDataAsync() {
    PrintLog::Log("Fetching data...");
    std::weak_ptr<bool> alive = alive_;
    client_.FetchAsync([this, alive](services::TaskStatus status) {
        if (auto a = alive.lock(); a && *a) OnFetched(status);
    });
}

void FirebaseRemoteConfigHelper::OnFetched(services::TaskStatus status) {
    switch (status) {
        case services::TaskStatus::Canceled: PrintLog::Log("Fetch canceled."); break;
        case services::TaskStatus::Faulted: PrintLog::Log("Fetch encountered an error."); break;
        case services::TaskStatus::Completed: PrintLog::Log("Fetch completed successfully!"); break;
    }
    // The task status above is only logged. Whether the values are activated depends on the fetch
    // status the client recorded.
    const services::ConfigInfo& info = client_.Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success: {
            std::weak_ptr<bool> alive = alive_;
            // The result flag is ignored: the current values are saved and announced whichever way
            // the activation reports.
            client_.ActivateAsync([this, alive](bool) {
                if (auto a = alive.lock(); !a || !*a) return;
                SaveAndAnnounce();
                PrintLog::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                          FirebaseInit::EpochText(client_.Info().fetchTime)));
            });
            break;
        }
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                PrintLog::Log("Fetch throttled until " + FirebaseInit::EpochText(info.throttledEndTime));
            else
                PrintLog::Log("Fetch failed for unknown reason");
            break;
        case services::LastFetchStatus::Pending: PrintLog::Log("Latest Fetch call still pending."); break;
    }
}

void FirebaseRemoteConfigHelper::SaveAndAnnounce() {
    // keys_ is filled only by Initialize, which does its work once, so a listener cannot change
    // the list during this loop.
    for (const std::string& key : keys_) {
        const std::string value = client_.GetValue(key);
        if (value.empty()) continue;
        // Stored before it is announced, so a listener that reads the preference store finds the
        // new value. FirebaseInit reads the cached payloads back at its next start.
        FirebaseInit::WriteString(key, value);
        OnRemoteDataFetched.Raise(key, value);
    }
}

std::optional<std::string> FirebaseRemoteConfigHelper::GetValue(const std::string& key) const {
    if (key.empty()) return std::nullopt;
    return client_.GetValue(key);
}
