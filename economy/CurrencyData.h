#pragma once
// CurrencyData: one balance of one currency.
#include "economy/ECurrencyType.h"

template <class T>
class RecordFields;

struct CurrencyData {
    ECurrencyType CurrencyType = ECurrencyType::Coins;
    float value = 0.0f;

    static void Describe(RecordFields<CurrencyData>& f);
};
