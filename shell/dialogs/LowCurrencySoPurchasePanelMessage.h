#pragma once
// A low-currency notice that names the currency to buy.

#include "shell/dialogs/LowCurrencyInformPanelMessage.h"

struct LowCurrencySoPurchasePanelMessage : LowCurrencyInformPanelMessage {
    std::string currencyIdentifier;
};
