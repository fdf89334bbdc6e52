/*
 * Reads and changes balances in one holder, with UpdateCurrency as the single place that writes,
 * saves and announces. GetCurrency also goes through it when a currency has no entry, so a read
 * can store and raise the notifier.
 */
#include "economy/CurrencyController.h"

#include "engine/core/Log.h"
#include "shell/save/JsonRecord.h"

void CurrencyController::Init(std::vector<CurrencyData> startingBalances) {
    StartingDefaultCurrencies = std::move(startingBalances);
    CurrencyDataHolder fresh;
    _currencyHolder = fresh.Load<CurrencyDataHolder>();
}

float CurrencyController::Balance(ECurrencyType type) {
    const CurrencyData* entry = _currencyHolder.Find(type);
    return entry ? entry->value : 0.0f;
}

float CurrencyController::GetCurrency(ECurrencyType type) {
    if (!_currencyHolder.Find(type)) {
        float starting = 0.0f;
        for (const CurrencyData& d : StartingDefaultCurrencies)
            if (d.CurrencyType == type) {
                starting = d.value;
                break;
            }
        // A currency without a starting balance is stored as 0, so the next read finds an entry.
        UpdateCurrency(type, starting);
    }
    return Balance(type);
}

void CurrencyController::UpdateCurrency(ECurrencyType type, float amount) {
    engine::Log::Info("update currency is : {}", amount);
    CurrencyData* entry = _currencyHolder.Find(type);
    if (!entry) {
        _currencyHolder.Currencies.push_back(CurrencyData{type, 0.0f});
        entry = &_currencyHolder.Currencies.back();
    }
    // The entry is written before the notifier runs, since a listener that adds another currency
    // can grow the list and leave this pointer dangling.
    entry->value = amount;
    _currencyHolder.Save();
    OnCurrencyUpdated.Raise(type, amount);
    engine::Log::Info("new currency is : {}", Balance(type));
}

void CurrencyController::AddCurrencyAmount(ECurrencyType type, float delta) {
    // Creates a missing entry first: adding 50 to unused coins that start at 1000 announces 1000,
    // then 1050.
    const float current = GetCurrency(type);
    engine::Log::Info("trying to change currency {} and update amount : {}", current, delta);
    engine::Log::Info("trying to update currency to {}", current + delta);
    UpdateCurrency(type, current + delta);
    engine::Log::Info("final currency is  {}", Balance(type));
}
