#pragma once
// CurrencyDataHolder: every balance in one stored record under "CurrencySaveKey":
//   {"Currencies": [{"CurrencyType": 0, "value": 1000.0}, {"CurrencyType": 1, "value": 1000.0}]}
// The list is in the order in which the currencies were first used; a fresh holder has none.
#include <string>
#include <vector>

#include "economy/CurrencyData.h"
#include "shell/save/Saveable.h"

class CurrencyDataHolder : public Saveable {
public:
    CurrencyDataHolder();

    std::vector<CurrencyData> Currencies;

    // The entry of `type`, or nullptr when the currency has not been used yet.
    CurrencyData* Find(ECurrencyType type);

    static void Describe(RecordFields<CurrencyDataHolder>& f);
    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

private:
    std::string _saveKey;
};
