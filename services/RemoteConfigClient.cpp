/*
 * Fetches configuration entries over HTTP and holds them in two stages, fetched and active, each
 * mirrored in the preferences. FetchAsync either settles at once from the known state or sends a
 * request whose reply goes through OnResponse and ReadPayload; both ways end in Complete, which
 * answers everyone waiting. Readers see new entries only after ActivateAsync copies them over.
 * Work that runs later checks the shared alive flag first, because it captures the client's bare
 * pointer.
 */
#include "services/RemoteConfigClient.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/ServiceKeys.h"
#include "shell/timing/DateAndTimeHelper.h"

namespace services {

namespace {

using nlohmann::json;

// Gives an empty map when nothing is stored or the text cannot be read, so damaged preferences act
// like a first start. Members that are not text are skipped one by one.
Entries ReadStoredEntries(std::string_view key) {
    Entries out;
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return out;
    json doc;
    std::string error;
    if (!engine::ParseJson(text, "", doc, error) || !doc.is_object()) {
        engine::Log::Warning("Remote config: the stored configuration under '{}' is damaged and was ignored", key);
        return out;
    }
    for (auto& [k, v] : doc.items())
        if (v.is_string()) out[k] = v.get<std::string>();
    return out;
}

void WriteStoredEntries(std::string_view key, const Entries& entries) {
    json doc = json::object();
    for (const auto& [k, v] : entries) doc[k] = v;
    engine::PlayerPrefs::SetString(key, doc.dump());
}

std::int64_t Now() { return DateAndTimeHelper::GetCurrentEpochTime(); }

}  // namespace

// Restores the state of the last run, so the ETag and the minimum interval also hold across
// restarts. from_chars leaves fetchTime at 0, meaning never fetched, when the stored text is empty
// or no number.
RemoteConfigClient::RemoteConfigClient(engine::World& world, ServiceEndpoint endpoint, double minimumFetchIntervalSeconds)
    : world_(world), endpoint_(std::move(endpoint)), minimumFetchInterval_(minimumFetchIntervalSeconds) {
    fetched_ = ReadStoredEntries(ServiceKeys::RemoteFetched);
    active_ = ReadStoredEntries(ServiceKeys::RemoteActive);
    etag_ = engine::PlayerPrefs::GetString(ServiceKeys::RemoteEtag);
    const std::string when = engine::PlayerPrefs::GetString(ServiceKeys::RemoteFetchTime);
    std::from_chars(when.data(), when.data() + when.size(), info_.fetchTime);
}

RemoteConfigClient::~RemoteConfigClient() {
    *alive_ = false;
    // The flag is cleared first, so a callback that still gets through finds it false and leaves
    // the members alone. The network may be absent here, hence the null check.
    if (engine::net::Network* net = engine::net::Network::Find(world_)) net->Cancel(request_);
}

// Posts work to a later frame. The weak pointer does not keep the client alive; it only lets the
// posted call see that the client is gone and drop the work.
void RemoteConfigClient::Later(std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    engine::net::Network::For(world_).Post([alive, work = std::move(work)] {
        if (auto a = alive.lock(); a && *a) work();
    });
}

void RemoteConfigClient::SetDefaultsAsync(OrderedDefaults defaults, std::function<void()> done) {
    // Merged into what is set: two callers with defaults of their own do not erase each other's.
    for (auto& entry : defaults) {
        // (No structured binding here: clang 14, the fuzz build's compiler, cannot capture one.)
        const std::string& key = entry.first;
        // A linear search over a vector, not a map, because Keys() reports the defaults in the
        // order they were first set.
        auto it = std::find_if(defaults_.begin(), defaults_.end(), [&](const auto& d) { return d.first == key; });
        if (it != defaults_.end()) it->second = std::move(entry.second);
        else defaults_.emplace_back(key, std::move(entry.second));
    }
    if (done) Later(std::move(done));
}

std::string RemoteConfigClient::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    for (const auto& [k, v] : defaults_)
        if (k == key) return v;
    return {};
}

std::vector<std::string> RemoteConfigClient::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : defaults_)
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    for (const auto& [k, v] : active_)
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    return keys;
}

void RemoteConfigClient::FetchAsync(std::function<void(TaskStatus)> done) {
    // A non-empty list is what marks a fetch as running, so every path below must lead to
    // Complete(), or later callers would join a fetch that never ends. Null callbacks are queued
    // too and skipped there.
    waiting_.push_back(std::move(done));
    if (waiting_.size() > 1) return;  // joins the fetch that is running
    const std::int64_t now = Now();
    if (!endpoint_.configured()) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        engine::Log::Info("Remote config: offline (no address is configured), nothing fetched");
        Later([this] { Complete(TaskStatus::Faulted); });
        return;
    }
    if (info_.throttledEndTime > now) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        Later([this] { Complete(TaskStatus::Faulted); });
        return;
    }
    // With an interval of 3600 and a fetch 600 seconds ago, this completes without a request. An
    // interval of 0 or less, or a fetchTime of 0, always goes on to the network.
    if (minimumFetchInterval_ > 0 && info_.fetchTime > 0 &&
        static_cast<double>(now - info_.fetchTime) < minimumFetchInterval_) {
        info_.lastFetchStatus = LastFetchStatus::Success;  // the last fetch is still fresh
        Later([this] { Complete(TaskStatus::Completed); });
        return;
    }
    engine::net::HttpRequest req;
    req.method = "GET";
    req.url = endpoint_.url;
    req.connectTimeout = endpoint_.connectTimeout;
    req.timeout = endpoint_.timeout;
    req.maxBodyBytes = kMaxBodyBytes;
    req.headers.push_back({"Accept", "application/json"});
    if (!endpoint_.key.empty()) req.headers.push_back({"api-key", endpoint_.key});
    // Sent only when a tag is known; it lets the server answer 304 without a body.
    if (!etag_.empty()) req.headers.push_back({"If-None-Match", etag_});
    info_.lastFetchStatus = LastFetchStatus::Pending;
    std::weak_ptr<bool> alive = alive_;
    request_ = engine::net::Network::For(world_).Send(std::move(req), [this, alive](const engine::net::HttpResponse& r) {
        if (auto a = alive.lock(); a && *a) OnResponse(r);
    });
}

// On false, entries may already hold the members read before the bad one, so the caller must
// discard it. OnResponse passes a local map for this reason, and fetched_ stays whole.
bool RemoteConfigClient::ReadPayload(std::string_view body, bool& keepFetched, Entries& entries, std::string& why) {
    json doc;
    std::string error;
    if (!engine::ParseJson(body, "", doc, error)) {
        why = "the body is not usable JSON (" + error + ")";
        return false;
    }
    if (!doc.is_object()) {
        why = "the body is not a JSON object";
        return false;
    }
    std::string state = "UPDATE";
    if (auto it = doc.find("state"); it != doc.end()) {
        if (!it->is_string()) {
            why = "\"state\" is not text";
            return false;
        }
        state = it->get<std::string>();
    } else if (!doc.contains("entries")) {
        why = "neither \"state\" nor \"entries\"";
        return false;
    }
    keepFetched = false;
    if (state == "NO_CHANGE") {
        keepFetched = true;
        return true;
    }
    // Success with no entries and keepFetched false: the caller then replaces the fetched
    // configuration with an empty one.
    if (state == "EMPTY_CONFIG" || state == "NO_TEMPLATE") return true;
    if (state != "UPDATE") {
        why = "unknown state \"" + state.substr(0, 40) + "\"";
        return false;
    }
    auto it = doc.find("entries");
    if (it == doc.end() || !it->is_object()) {
        why = "\"entries\" is missing or not an object";
        return false;
    }
    for (auto& [k, v] : it->items()) {
        if (!v.is_string()) {
            why = "entry \"" + k.substr(0, 40) + "\" is not text";
            return false;
        }
        entries[k] = v.get<std::string>();
    }
    return true;
}

void RemoteConfigClient::OnResponse(const engine::net::HttpResponse& r) {
    // Cleared before any Complete(), since a callback may start a new fetch that stores its own id
    // here.
    request_ = engine::net::kNoRequest;
    const std::string host = engine::net::HostOf(endpoint_.url);
    const auto fail = [&](FetchFailureReason reason, const std::string& what) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        engine::Log::Warning("Remote config fetch from {} failed: {}; the stored configuration is kept", host, what);
        Complete(TaskStatus::Faulted);
    };
    if (!r.Arrived()) return fail(FetchFailureReason::Error, r.Describe());
    if (r.status == 429) {
        // The wait stays 60 when Retry-After does not start with a number, as with a date. Numbers
        // are held between one second and one day: "0" gives 1, "120" gives 120, "999999" gives
        // 86400.
        std::int64_t wait = 60;
        const std::string after = r.Header("retry-after");
        std::from_chars(after.data(), after.data() + after.size(), wait);
        wait = std::clamp<std::int64_t>(wait, 1, 86400);
        info_.throttledEndTime = Now() + wait;
        return fail(FetchFailureReason::Throttled, "HTTP 429, throttled for " + std::to_string(wait) + " s");
    }
    // Entries and tag stay as they are; only the fetch time moves on, which restarts the minimum
    // interval.
    if (r.status == 304) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = Now();
        StoreFetched();
        engine::Log::Info("Remote config from {}: not modified", host);
        return Complete(TaskStatus::Completed);
    }
    if (!r.Ok()) return fail(FetchFailureReason::Error, r.Describe());
    bool keep = false;
    Entries entries;
    std::string why;
    if (!ReadPayload(r.body, keep, entries, why)) return fail(FetchFailureReason::Error, "bad payload (" + why + ")");
    if (!keep) fetched_ = std::move(entries);
    etag_ = r.Header("etag");
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = Now();
    StoreFetched();
    engine::Log::Info("Remote config from {}: {} entries", host, fetched_.size());
    Complete(TaskStatus::Completed);
}

// Writes info_.fetchTime as it stands, so callers set the new time first.
void RemoteConfigClient::StoreFetched() {
    WriteStoredEntries(ServiceKeys::RemoteFetched, fetched_);
    engine::PlayerPrefs::SetString(ServiceKeys::RemoteEtag, etag_);
    engine::PlayerPrefs::SetString(ServiceKeys::RemoteFetchTime, std::to_string(info_.fetchTime));
}

void RemoteConfigClient::Complete(TaskStatus status) {
    // The list is emptied before the callbacks run: one that calls FetchAsync then starts a fresh
    // fetch instead of joining the finished one or growing the vector being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        if (done) done(status);
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> done) {
    Later([this, done = std::move(done)] {
        // Compared when the posted work runs, not when activation was asked for, so a fetch that
        // finishes in between is included. fetched_ is copied, not moved, so activating again
        // without new entries reports false.
        const bool changed = active_ != fetched_;
        if (changed) {
            active_ = fetched_;
            WriteStoredEntries(ServiceKeys::RemoteActive, active_);
        }
        if (done) done(changed);
    });
}

}  // namespace services
