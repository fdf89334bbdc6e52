#pragma once
// AnalyticsController: a scene service that logs analytics events and crash-log lines and
// records handled errors, straight through the analytics client. It does not wait for
// FirebaseInit; the client itself records nothing before collection is on and consent is given.

#include <cstdint>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "shell/singletons/Singleton.h"
#include "services/AnalyticsClient.h"

class AnalyticsController : public Singleton<AnalyticsController> {
public:
    void LogEvent(const std::string& key, const std::vector<services::AnalyticsParameter>& parameters = {});
    void LogCrash(const std::string& message);
    void LogCrashException(const std::exception& exception);
};
