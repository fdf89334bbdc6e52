#pragma once
// ReportQueue: a small, bounded queue of JSON items (analytics events or error reports) kept in
// the preference store, so what was not yet sent survives a restart, and sent in batches.
//
// One POST per batch of up to `batchSize` items, as {"installId", "appVersion", "sentAt",
// <member>: [items...]}: when the batch is full, or `flushSeconds` after the last attempt. A 2xx
// removes the batch; a 4xx other than 408/429 means the server will never take it, so it is
// dropped (logged); anything else keeps it and waits twice as long before the next try (at most
// five minutes). At most `limit` items are kept; the oldest go first (logged once per run).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "services/ServiceSettings.h"

namespace engine {
class World;
}

namespace services {

struct ReportQueueOptions {
    std::string name;        ///< for log lines: "analytics", "error reports"
    std::string storageKey;  ///< preference key of the stored queue
    std::string member;      ///< the batch's array member: "events", "reports"
    ServiceEndpoint endpoint;
    int batchSize = 20;          ///< >= 1
    double flushSeconds = 10;    ///< > 0
    int limit = 200;             ///< >= 1
    std::string installId;
};

class ReportQueue {
public:
    ReportQueue(engine::World& world, ReportQueueOptions options);
    ~ReportQueue();
    ReportQueue(const ReportQueue&) = delete;
    ReportQueue& operator=(const ReportQueue&) = delete;

    // Adds one item (the JSON text of an object) and stores the queue.
    void Add(std::string itemJson);
    // Advances the flush clock; sends a batch when one is due and sending is allowed.
    void Tick(double realSeconds, bool allowed);
    // Sends a batch now when allowed and none is on its way.
    void Flush(bool allowed);

    std::size_t Size() const { return items_.size(); }
    bool Sending() const { return sending_ > 0; }

    static constexpr double kMaxRetrySeconds = 300;

private:
    void Store() const;
    void Send();
    void OnSent(std::size_t count, const engine::net::HttpResponse& r);

    engine::World& world_;
    ReportQueueOptions options_;
    std::vector<std::string> items_;
    std::size_t sending_ = 0;  // items of the batch on its way (0: none)
    double sinceAttempt_ = 0, delay_ = 0;
    bool droppedLogged_ = false;
    engine::net::RequestId request_ = engine::net::kNoRequest;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
