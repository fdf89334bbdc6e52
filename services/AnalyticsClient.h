#pragma once
// AnalyticsClient: the game's analytics and error-report service (the stand-in for the
// platform's analytics and crash-report SDKs).
//
// Nothing is recorded, stored or sent unless collection is enabled AND the player has given
// consent (the stored "consent" flag, until the consent flow owns that decision). Before that,
// events, crash-log lines and error reports are dropped on the spot, so nothing can leak out
// later either. Events go to the analytics endpoint, error reports to the error-report endpoint,
// each through a ReportQueue (batched, bounded, kept across restarts).
//
// The crash log is the last few lines given to Log(); each error report carries a copy.
//
// Like the platform's analytics, the client records two events of its own once collection is
// allowed: "first_open" on the first such start of this install, and "session_start" once per start.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/ServiceSettings.h"

namespace engine {
class World;
}

namespace services {

class ReportQueue;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class AnalyticsClient {
public:
    AnalyticsClient(engine::World& world, const ServiceSettings& settings);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void SetCollectionEnabled(bool enabled);
    bool collectionEnabled() const { return enabled_; }
    // Collection is enabled and the stored consent is given (re-read from the store).
    bool Allowed();

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    // Adds a line to the crash log that the next error report carries.
    void Log(const std::string& line);
    // Records a handled error as a non-fatal report.
    void RecordNonFatal(const std::string& message);

    // Advances the send clocks (main thread, once a frame).
    void Tick(double realSeconds);
    // Sends what is queued now (when allowed).
    void Flush();

    std::size_t QueuedEvents() const;
    std::size_t QueuedReports() const;
    const std::deque<std::string>& crashLog() const { return crashLog_; }

    static constexpr std::size_t kCrashLogLines = 32;

private:
    bool enabled_ = false;
    bool consent_ = false;  // the stored flag as last read
    bool sessionLogged_ = false;
    std::unique_ptr<ReportQueue> events_, reports_;
    std::deque<std::string> crashLog_;
};

}  // namespace services
