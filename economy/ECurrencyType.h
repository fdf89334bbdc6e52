#pragma once
// ECurrencyType: the game's two currencies, stored as their integer values.

enum class ECurrencyType {
    Coins = 0,
    Gems = 1,
};

// Stored values outside the enumeration keep the record's default when read back.
inline bool IsKnownValue(ECurrencyType t) { return t == ECurrencyType::Coins || t == ECurrencyType::Gems; }
