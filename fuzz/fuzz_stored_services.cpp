// What the online services keep in the preference store, as a later start reads it back: the
// queued analytics events and error reports, the install's analytics id, the messaging token, and
// a countdown's stored end time. The clients then add to the queue and send: their endpoints use a
// scheme the HTTP client refuses, so no socket is ever opened and every send fails at once.
#include <string>

#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "services/AnalyticsClient.h"
#include "services/CountDownTimer.h"
#include "services/MessagingClient.h"
#include "services/ServiceKeys.h"
#include "shell/timing/DateAndTimeHelper.h"
#include "shell/save/SaveKeys.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    static engine::World* world = new engine::World();  // one for the process: clients only hold it
    const std::string_view text = fuzz::Text(data, size);

    namespace keys = services::ServiceKeys;
    for (std::string_view key : {keys::AnalyticsQueue, keys::ReportQueue, keys::AnalyticsInstanceId, keys::MessagingToken})
        engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::SetInt(SaveKeys::Consent, 1);

    services::ServiceSettings settings;
    settings.analytics.url = settings.errorReports.url = settings.messaging.url = "fuzz://no-network/";
    settings.analyticsBatchSize = 3;
    settings.analyticsQueueLimit = 5;
    {
        services::AnalyticsClient analytics(*world, settings);
        analytics.SetCollectionEnabled(true);
        analytics.Log("fuzz");
        analytics.RecordNonFatal("fuzz");
        analytics.Flush();
        services::MessagingClient messaging(*world, settings.messaging);
        messaging.SubscribeAsync("alert", nullptr);
        messaging.SetTokenRegistrationOnInitEnabled(true);
        engine::net::Network::For(*world).PollInput();
    }
    engine::net::Network::For(*world).PollInput();

    // A countdown's end time as CountDownTimer reads it back.
    const DateAndTimeHelper::DateTime end = DateAndTimeHelper::ConvertToDateTime(text);
    (void)CountDownTimer::TicksToText(end.Ticks());
    (void)DateAndTimeHelper::ToDate(text);

    engine::PlayerPrefs::DeleteAll();
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(stored_services, Run);
