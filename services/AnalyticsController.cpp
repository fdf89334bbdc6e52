/*
 * Passes each call straight to the analytics client of the World that owns this object, looked up
 * afresh on every call so no pointer to it is kept; an exception is reduced to its what() text.
 */
#include "services/AnalyticsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "services/OnlineServices.h"

void AnalyticsController::LogEvent(const std::string& key, const std::vector<services::AnalyticsParameter>& parameters) {
    services::OnlineServices::For(gameObject().world()).analytics().LogEvent(key, parameters);
}

void AnalyticsController::LogCrash(const std::string& message) {
    services::OnlineServices::For(gameObject().world()).analytics().Log(message);
}

void AnalyticsController::LogCrashException(const std::exception& exception) {
    services::OnlineServices::For(gameObject().world()).analytics().RecordNonFatal(exception.what());
}

ZEN_COMPONENT(AnalyticsController);
