#pragma once
// CurrencyController: the work behind the Currency facade. It keeps the balances in one
// CurrencyDataHolder, stored at every change, and announces each change.
//
// A currency that has no stored entry yet takes its starting balance the first time it is read
// (the first StartingDefaultCurrencies entry of that type, 0 when there is none): that balance is
// stored and announced like any other change. Balances are floats and unbounded: taking more than
// there is leaves a negative balance (the inventory's price check is what keeps purchases honest).
#include <vector>

#include "economy/CurrencyData.h"
#include "economy/CurrencyDataHolder.h"
#include "engine/core/Event.h"

class CurrencyController {
public:
    // (type, new balance) after every change.
    engine::Event<ECurrencyType, float> OnCurrencyUpdated;
    std::vector<CurrencyData> StartingDefaultCurrencies;

    // Keeps `startingBalances` and loads the stored record (an empty holder when none is stored or
    // the stored text is unusable).
    void Init(std::vector<CurrencyData> startingBalances);

    float GetCurrency(ECurrencyType type);
    void AddCurrencyAmount(ECurrencyType type, float delta);
    void ReduceCurrencyAmount(ECurrencyType type, int amount) {
        AddCurrencyAmount(type, -static_cast<float>(amount));
    }
    // Sets the balance, stores the record and announces the change.
    void UpdateCurrency(ECurrencyType type, float amount);

    const CurrencyDataHolder& holder() const { return _currencyHolder; }

private:
    float Balance(ECurrencyType type);

    CurrencyDataHolder _currencyHolder;
};
