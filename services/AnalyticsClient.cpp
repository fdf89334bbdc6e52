/*
 * Turns events and non-fatal errors into JSON text and puts them in two ReportQueues, gated by
 * both the collection switch and the stored consent. The logging methods go through Allowed, which
 * rereads consent into consent_, and drop the item when either is off; Tick relies on that cached
 * value. Log lines stay in crashLog_ and leave only as part of a later RecordNonFatal.
 */
#include "services/AnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "services/RandomId.h"
#include "services/ReportQueue.h"
#include "services/ServiceKeys.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "shell/save/SaveKeys.h"

namespace services {

namespace {
// Event parameters, log lines and error messages may carry text that is not UTF-8 (a file name, an
// exception's message): it is queued with U+FFFD in its place rather than stopping the game.
std::string Text(const nlohmann::ordered_json& item) {
    // dump's default handler throws on invalid UTF-8. Choosing another means spelling out the
    // arguments before it, which keep their defaults: compact output, no ASCII escaping.
    return item.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Batch size, flush interval and limit are common to both queues; the name, storage key, member
// and endpoint set them apart.
ReportQueueOptions QueueOptions(const ServiceSettings& s, const char* name, std::string_view key, const char* member,
                                const ServiceEndpoint& endpoint) {
    ReportQueueOptions o;
    o.name = name;
    o.storageKey = std::string(key);
    o.member = member;
    o.endpoint = endpoint;
    o.batchSize = s.analyticsBatchSize;
    o.flushSeconds = s.analyticsFlushSeconds;
    o.limit = s.analyticsQueueLimit;
    return o;
}
}  // namespace

AnalyticsClient::AnalyticsClient(engine::World& world, const ServiceSettings& settings) {
    ReportQueueOptions ev = QueueOptions(settings, "analytics", ServiceKeys::AnalyticsQueue, "events", settings.analytics);
    ReportQueueOptions rep =
        QueueOptions(settings, "error reports", ServiceKeys::ReportQueue, "reports", settings.errorReports);
    // The id is only made once something may be sent; an offline install never gets one.
    if (settings.analytics.configured() || settings.errorReports.configured()) {
        // Both queues get the same id, even when only one endpoint is configured.
        ev.installId = rep.installId = StoredRandomId(ServiceKeys::AnalyticsInstanceId);
    }
    events_ = std::make_unique<ReportQueue>(world, std::move(ev));
    reports_ = std::make_unique<ReportQueue>(world, std::move(rep));
}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    // The session counts as logged only once sending is allowed, so a call made before consent
    // does not use up session_start; a later call with consent logs it. After that, further calls
    // add nothing.
    if (!Allowed() || sessionLogged_) return;
    sessionLogged_ = true;
    if (engine::PlayerPrefs::GetInt(ServiceKeys::FirstOpen) != 1) {
        LogEvent("first_open");
        engine::PlayerPrefs::SetInt(ServiceKeys::FirstOpen, 1);
    }
    LogEvent("session_start");
}

bool AnalyticsClient::Allowed() {
    consent_ = engine::PlayerPrefs::GetInt(SaveKeys::Consent) == 1;
    return enabled_ && consent_;
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!Allowed() || name.empty()) return;
    nlohmann::ordered_json item;
    item["name"] = name;
    // Starting from an explicit object makes an event without parameters carry {} instead of null.
    // If a name occurs twice, the later value replaces the earlier one.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    item["params"] = std::move(params);
    item["time"] = DateAndTimeHelper::GetCurrentEpochTime();
    events_->Add(Text(item));
}

void AnalyticsClient::Log(const std::string& line) {
    if (!Allowed()) return;
    // Lines are added at the back and trimmed from the front, so the newest kCrashLogLines remain.
    crashLog_.push_back(line);
    while (crashLog_.size() > kCrashLogLines) crashLog_.pop_front();
}

void AnalyticsClient::RecordNonFatal(const std::string& message) {
    if (!Allowed()) return;
    nlohmann::ordered_json item;
    item["kind"] = "non-fatal";
    item["message"] = message;
    // The log is copied and not cleared, so two reports close together can carry the same lines.
    item["log"] = nlohmann::ordered_json(std::vector<std::string>(crashLog_.begin(), crashLog_.end()));
    item["time"] = DateAndTimeHelper::GetCurrentEpochTime();
    reports_->Add(Text(item));
}

void AnalyticsClient::Tick(double realSeconds) {
    // The consent flag is read when something is logged or collection changes, not every frame.
    const bool allowed = enabled_ && consent_;
    events_->Tick(realSeconds, allowed);
    reports_->Tick(realSeconds, allowed);
}

void AnalyticsClient::Flush() {
    // Reads the consent afresh, so a change since the last logging call counts here and, through
    // consent_, in the following Ticks.
    const bool allowed = Allowed();
    events_->Flush(allowed);
    reports_->Flush(allowed);
}

std::size_t AnalyticsClient::QueuedEvents() const { return events_->Size(); }
std::size_t AnalyticsClient::QueuedReports() const { return reports_->Size(); }

}  // namespace services
