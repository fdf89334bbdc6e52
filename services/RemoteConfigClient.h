#pragma once
// RemoteConfigClient: the game's remote-configuration service (the stand-in for the platform's
// remote-config SDK that the game's own classes call).
//
// Protocol: an HTTP GET of the endpoint's address answers
//     {"state": "UPDATE" | "NO_CHANGE" | "EMPTY_CONFIG" | "NO_TEMPLATE", "entries": {key: "text", ...}}
// with an ETag; the next fetch sends it back as If-None-Match and a 304 (or "NO_CHANGE") keeps
// what was fetched before. A 429 throttles fetches until its Retry-After. A missing "state" with
// an "entries" object counts as "UPDATE". Anything else (an error status, an unreadable or
// oversized body, an entry that is not text) fails the fetch and changes nothing stored.
//
// Values: GetValue gives the active remote value of a key, else its in-app default, else "".
// Fetch stores the new entries as "fetched"; Activate makes them active. Both are kept in the
// preference store, so the last configuration survives restarts.
//
// Every completion runs on the main thread in a later frame (through the World's Network), never
// inside the call that started it. A fetch asked for while one is running joins it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "services/ServiceSettings.h"

namespace engine {
class World;
}

namespace services {

enum class TaskStatus { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    std::int64_t fetchTime = 0;          ///< epoch seconds of the last successful fetch (0: never)
    std::int64_t throttledEndTime = 0;   ///< epoch seconds; fetches fail as throttled before it
};

using Entries = std::map<std::string, std::string>;
using OrderedDefaults = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigClient {
public:
    RemoteConfigClient(engine::World& world, ServiceEndpoint endpoint, double minimumFetchIntervalSeconds);
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    // Sets in-app defaults: a key already set takes the new value, new keys follow in their order.
    void SetDefaultsAsync(OrderedDefaults defaults, std::function<void()> done);
    void FetchAsync(std::function<void(TaskStatus)> done);
    // Makes the fetched entries active; `done(true)` when that changed anything.
    void ActivateAsync(std::function<void(bool)> done);

    const ConfigInfo& Info() const { return info_; }
    std::string GetValue(const std::string& key) const;
    bool HasRemoteValue(const std::string& key) const { return active_.count(key) > 0; }
    // Every key with a value: the in-app defaults in their order, then the remaining active keys.
    std::vector<std::string> Keys() const;

    // Largest configuration document accepted.
    static constexpr std::size_t kMaxBodyBytes = 256u * 1024u;

    // The entries of a fetch reply's body, or false (with the reason) when it is unusable;
    // `keepFetched` is set for "NO_CHANGE". Public so the payload can be checked on its own.
    static bool ReadPayload(std::string_view body, bool& keepFetched, Entries& entries, std::string& why);

private:
    void Complete(TaskStatus status);
    void OnResponse(const engine::net::HttpResponse& response);
    void Later(std::function<void()> work);
    void StoreFetched();

    engine::World& world_;
    ServiceEndpoint endpoint_;
    double minimumFetchInterval_;
    OrderedDefaults defaults_;
    Entries fetched_, active_;
    std::string etag_;
    ConfigInfo info_;
    std::vector<std::function<void(TaskStatus)>> waiting_;
    engine::net::RequestId request_ = engine::net::kNoRequest;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
