#pragma once
// Currency: the game's currency service, a static facade over the current World's one
// CurrencyController (a service, see engine/core/Services.h; a new World starts uninitialised).
//
// The service exists only after Init(); until then every balance reads 0, nothing is stored, and
// additions are dropped (logged). No screen of the game initialises it, awards currency or shows
// a balance: the inventory's price check is its only reader, so in the game every balance reads 0
// unless some caller (a test, a future shop) initialises it first.
#include <vector>

#include "economy/CurrencyData.h"
#include "engine/core/Event.h"

class CurrencyController;

class Currency {
public:
    // Every balance change of the controller, forwarded: (type, new balance).
    static engine::Event<ECurrencyType, float>& OnCurrencyUpdated();
    // The starting balances a currency takes the first time it is read.
    static const std::vector<CurrencyData>& CurrencyDatas();

    // Creates the controller once per World (later calls do nothing) and loads the stored balances.
    static void Init();
    static bool IsInitialized();

    static float GetCurrency(ECurrencyType type);
    static void AddCurrencyAmount(ECurrencyType type, int amount);
    static void ReduceCurrencyAmount(ECurrencyType type, int amount);

private:
    static CurrencyController* Controller();
};
