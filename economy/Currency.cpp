/*
 * Passes static currency calls on to the controller held in the current world's service. Init
 * builds that controller, links its notifier to the service's own and only then puts it in place,
 * and the other calls look it up afresh each time. Without a controller, reads give 0 and changes
 * are logged and dropped.
 */
#include "economy/Currency.h"

#include <memory>

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace {
// The World's currency service: the controller (once initialised) and the forwarded notifier.
struct CurrencyService {
    std::unique_ptr<CurrencyController> controller;
    engine::Event<ECurrencyType, float> onCurrencyUpdated;
};
CurrencyController* CurrentController() {
    // The lookup can give null, which counts as not initialised, the same as a service without a
    // controller.
    CurrencyService* s = engine::FindCurrentService<CurrencyService>();
    return s ? s->controller.get() : nullptr;
}
}  // namespace

engine::Event<ECurrencyType, float>& Currency::OnCurrencyUpdated() {
    return engine::CurrentService<CurrencyService>().onCurrencyUpdated;
}

const std::vector<CurrencyData>& Currency::CurrencyDatas() {
    static const std::vector<CurrencyData> starting = {{ECurrencyType::Coins, 1000.0f},
                                                       {ECurrencyType::Gems, 1000.0f}};
    return starting;
}

CurrencyController* Currency::Controller() {
    return CurrentController();
}

void Currency::Init() {
    engine::Services* services = engine::Services::Current();
    if (!services) {
        engine::Log::Error(
            "Currency::Init: no world is running; the currency service belongs to a world, create one first");
        return;
    }
    CurrencyService& service = services->Get<CurrencyService>();
    // A second call must not replace the controller, which would discard the listeners attached to
    // it.
    if (service.controller) return;
    auto controller = std::make_unique<CurrencyController>();
    // The controller lives in the service, so the forwarder never outlives the notifier.
    controller->OnCurrencyUpdated.Add(
        [&service](ECurrencyType type, float amount) { service.onCurrencyUpdated.Raise(type, amount); });
    // Balances are loaded before the controller is stored in the service, so IsInitialized() turns
    // true only once they are ready.
    controller->Init(CurrencyDatas());
    service.controller = std::move(controller);
}

bool Currency::IsInitialized() {
    return CurrentController() != nullptr;
}

float Currency::GetCurrency(ECurrencyType type) {
    CurrencyController* c = Controller();
    return c ? c->GetCurrency(type) : 0.0f;
}

void Currency::AddCurrencyAmount(ECurrencyType type, int amount) {
    CurrencyController* c = Controller();
    if (!c) {
        engine::Log::Warning("Currency: {} of currency {} dropped: call Currency::Init() first", amount,
                             static_cast<int>(type));
        return;
    }
    c->AddCurrencyAmount(type, static_cast<float>(amount));
}

void Currency::ReduceCurrencyAmount(ECurrencyType type, int amount) {
    CurrencyController* c = Controller();
    if (!c) {
        engine::Log::Warning("Currency: reduction of {} of currency {} dropped: call Currency::Init() first",
                             amount, static_cast<int>(type));
        return;
    }
    // A reduction is an addition of the negative: taking 30 from 1000 adds -30 and leaves 970. The
    // cast comes before the minus because negating the lowest int would overflow.
    c->AddCurrencyAmount(type, -static_cast<float>(amount));
}
