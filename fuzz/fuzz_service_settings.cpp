// The online-service settings file (services.json).
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/ServiceSettings.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    std::string error;
    // Only settings that parsed are queried; a refused text ends the run normally, with the reason
    // in `error` left unread.
    if (auto s = services::ServiceSettings::Parse(fuzz::Text(data, size), error)) {
        (void)s->Online();
        (void)s->NotificationDataJson();
    }
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(service_settings, Run);
