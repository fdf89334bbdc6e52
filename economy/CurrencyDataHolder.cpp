/*
 * Holds the balances as a list searched by type and describes them for the JSON record.
 */
#include "economy/CurrencyDataHolder.h"

#include "shell/save/JsonRecord.h"
#include "shell/save/SaveKeys.h"

void CurrencyData::Describe(RecordFields<CurrencyData>& f) {
    f("CurrencyType", &CurrencyData::CurrencyType);
    f("value", &CurrencyData::value);
}

CurrencyDataHolder::CurrencyDataHolder() : _saveKey(SaveKeys::Currency) {}

// The pointer leads into the vector, so it holds only until an entry is added or the list is
// replaced.
CurrencyData* CurrencyDataHolder::Find(ECurrencyType type) {
    for (CurrencyData& c : Currencies)
        if (c.CurrencyType == type) return &c;
    return nullptr;
}

void CurrencyDataHolder::Describe(RecordFields<CurrencyDataHolder>& f) {
    f("Currencies", &CurrencyDataHolder::Currencies);
}

std::string CurrencyDataHolder::ToJsonText() const { return JsonRecord::ToText(*this); }
