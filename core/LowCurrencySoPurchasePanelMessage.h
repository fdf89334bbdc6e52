#pragma once
// A low-currency notice that names the currency to buy.

#include "core/LowCurrencyInformPanelMessage.h"

struct LowCurrencySoPurchasePanelMessage : LowCurrencyInformPanelMessage {
    std::string currencyIdentifier;
};
