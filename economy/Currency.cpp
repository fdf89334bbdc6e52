#include "economy/Currency.h"

#include <memory>

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"

namespace {
std::unique_ptr<CurrencyController>& Instance() {
    static std::unique_ptr<CurrencyController> controller;
    return controller;
}
}  // namespace

engine::Event<ECurrencyType, float> Currency::OnCurrencyUpdated;

const std::vector<CurrencyData>& Currency::CurrencyDatas() {
    static const std::vector<CurrencyData> starting = {{ECurrencyType::Coins, 1000.0f},
                                                       {ECurrencyType::Gems, 1000.0f}};
    return starting;
}

CurrencyController* Currency::Controller() { return Instance().get(); }

void Currency::Init() {
    if (Instance()) return;
    auto controller = std::make_unique<CurrencyController>();
    controller->OnCurrencyUpdated.Add([](ECurrencyType type, float amount) { OnCurrencyUpdated.Raise(type, amount); });
    controller->Init(CurrencyDatas());
    Instance() = std::move(controller);
}

bool Currency::IsInitialized() { return Instance() != nullptr; }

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
    c->AddCurrencyAmount(type, -static_cast<float>(amount));
}

void Currency::ResetForTests() { Instance().reset(); }
