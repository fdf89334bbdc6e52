/*
 * Holds JSON items as ready-made text, mirrors them to the preference store and posts them from
 * the front of the list. Add appends and stores; Tick or Flush decides whether to call Send, which
 * copies the first items into a request body but leaves them in the list. OnSent then removes that
 * many from the front, or keeps them and lengthens the wait. The count in sending_ ties these
 * steps together: while it is above zero no second batch starts, and Add leaves that front part
 * alone.
 */
#include "services/ReportQueue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/util/Config.h"
#include "shell/timing/DateAndTimeHelper.h"

namespace services {

using nlohmann::json;

ReportQueue::ReportQueue(engine::World& world, ReportQueueOptions options)
    : world_(world), options_(std::move(options)), delay_(options_.flushSeconds) {
    const std::string text = engine::PlayerPrefs::GetString(options_.storageKey);
    if (text.empty()) return;
    // Through the game's JSON reader: its depth limit keeps the dump of every item below safe.
    json stored;
    std::string error;
    if (!engine::ParseJson(text, "", stored, error) || !stored.is_array()) {
        engine::Log::Warning("Online services: the stored {} queue is damaged and was dropped", options_.name);
        engine::PlayerPrefs::DeleteKey(options_.storageKey);
        return;
    }
    for (const json& item : stored)
        if (item.is_object()) items_.push_back(item.dump());
    // A stored queue longer than the limit keeps its newest entries: with 250 stored and a limit
    // of 200, the first 50 go.
    if (items_.size() > static_cast<std::size_t>(options_.limit))
        items_.erase(items_.begin(), items_.end() - options_.limit);
}

// The request's callback captures this, so the flag is cleared before Cancel: a callback that
// still runs finds the flag false or expired and does not touch the queue.
ReportQueue::~ReportQueue() {
    *alive_ = false;
    if (engine::net::Network* net = engine::net::Network::Find(world_)) net->Cancel(request_);
}

void ReportQueue::Store() const {
    // The items are JSON text already, so joining them with commas gives the array without parsing
    // them again. An empty queue is stored as [].
    std::string text = "[";
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) text += ',';
        text += items_[i];
    }
    text += ']';
    engine::PlayerPrefs::SetString(options_.storageKey, text);
}

// The text goes as it is into the stored array and the request body, so it must be valid JSON: one
// broken item would make the whole stored queue unreadable at the next start.
void ReportQueue::Add(std::string itemJson) {
    items_.push_back(std::move(itemJson));
    if (items_.size() > static_cast<std::size_t>(options_.limit)) {
        // Never drop an item that is on its way: the batch's reply removes it by count.
        const std::size_t over = items_.size() - static_cast<std::size_t>(options_.limit);
        // With a limit of 200, 201 items held and 20 on their way, over is 1 and from is 20, so
        // the oldest item not being sent goes. When the batch on its way fills the whole limit,
        // the item just added is the one that goes.
        const std::size_t from = std::min(sending_, items_.size());
        const std::size_t n = std::min(over, items_.size() - from);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from),
                     items_.begin() + static_cast<std::ptrdiff_t>(from + n));
        if (!droppedLogged_) {
            engine::Log::Warning("Online services: the {} queue is full ({} items); the oldest are dropped",
                                 options_.name, options_.limit);
            droppedLogged_ = true;
        }
    }
    Store();
}

void ReportQueue::Tick(double realSeconds, bool allowed) {
    // The clock also runs while sending is not allowed or a batch is on its way, so that time
    // counts towards delay_ and a batch can leave on the first allowed tick.
    sinceAttempt_ += realSeconds;
    if (!allowed || sending_ > 0 || items_.empty() || !options_.endpoint.configured()) return;
    if (items_.size() >= static_cast<std::size_t>(options_.batchSize) || sinceAttempt_ >= delay_) Send();
}

void ReportQueue::Flush(bool allowed) {
    if (!allowed || sending_ > 0 || items_.empty() || !options_.endpoint.configured()) return;
    Send();
}

void ReportQueue::Send() {
    sinceAttempt_ = 0;
    const std::size_t count = std::min(items_.size(), static_cast<std::size_t>(options_.batchSize));
    json head = json::object();
    head["installId"] = options_.installId;
    head["appVersion"] = Config::AppApiVersion;
    head["sentAt"] = DateAndTimeHelper::GetCurrentEpochTime();
    // The install id comes from the store: text that is not UTF-8 is sent with U+FFFD in its
    // place rather than stopping the game.
    std::string body = head.dump(-1, ' ', false, json::error_handler_t::replace);
    body.pop_back();  // the closing brace: the batch's array follows
    // The member name is written without escaping, so it must not contain quotes or backslashes.
    body += ",\"" + options_.member + "\":[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) body += ',';
        body += items_[i];
    }
    body += "]}";

    engine::net::HttpRequest req;
    req.method = "POST";
    req.url = options_.endpoint.url;
    req.connectTimeout = options_.endpoint.connectTimeout;
    req.timeout = options_.endpoint.timeout;
    req.maxBodyBytes = 64u * 1024u;
    req.body = std::move(body);
    req.headers.push_back({"Content-Type", "application/json"});
    if (!options_.endpoint.key.empty()) req.headers.push_back({"api-key", options_.endpoint.key});
    // From here until OnSent the first count items belong to this request and must keep their
    // places.
    sending_ = count;
    std::weak_ptr<bool> alive = alive_;
    request_ = engine::net::Network::For(world_).Send(std::move(req), [this, alive, count](const engine::net::HttpResponse& r) {
        if (auto a = alive.lock(); a && *a) OnSent(count, r);
    });
}

void ReportQueue::OnSent(std::size_t count, const engine::net::HttpResponse& r) {
    sending_ = 0;
    request_ = engine::net::kNoRequest;
    const std::string host = engine::net::HostOf(options_.endpoint.url);
    const bool rejected = r.Arrived() && r.status >= 400 && r.status < 500 && r.status != 408 && r.status != 429;
    if (r.Ok() || rejected) {
        // Items added since the batch left stand behind it, so erasing by count from the front
        // removes just what was sent.
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(std::min(count, items_.size())));
        Store();
        delay_ = options_.flushSeconds;
        if (rejected)
            engine::Log::Warning("Online services: {} refused {} {} ({}); they were dropped", host, count,
                                 options_.member, r.Describe());
        return;
    }
    // With flushSeconds at 10 the waits after repeated failures are 20, 40, 80, 160 and then 300
    // seconds. A flushSeconds above 300 becomes the ceiling itself, so a retry is not due sooner
    // than a normal flush.
    delay_ = std::min(std::max(delay_ * 2, options_.flushSeconds), std::max(kMaxRetrySeconds, options_.flushSeconds));
    engine::Log::Warning("Online services: sending {} {} to {} failed: {}; kept for a retry in {:.0f} s", count,
                         options_.member, host, r.Describe(), delay_);
}

}  // namespace services
