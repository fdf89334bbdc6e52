#pragma once
// Number formatting for the menus (coin counts, scores) and the coin rate.

#include <cstdint>
#include <string>

class KelmoUtil {
public:
    KelmoUtil() = delete;

    // n with thousands separators: 1234567 -> "1,234,567", -1234 -> "-1,234".
    static std::string AddComma(std::int64_t n);

    // Coins for p points at the current KelmoConstants::GameRate.
    static std::int64_t GetCoinPerPoint(std::int64_t p);

    // Short form for large numbers:
    //   below 10,000            the plain number               9999 -> "9999"
    //   10,000 .. 99,999        thousands, <= 2 decimals, rounded   12345 -> "12.35K"
    //   100,000 .. 999,999      thousands, <= 1 decimal, rounded    150000 -> "150K"
    //   1,000,000 .. 99,999,999 millions, decimals cut to 2         1500000 -> "1.5M"
    //   100,000,000 and above   millions, decimals cut to 1         123456789 -> "123.4M"
    // Millions are cut, not rounded, from the number's plain decimal text, so a value whose
    // text is longer keeps its cut digits ("1.005" -> "1.00M") and a shorter one is unchanged.
    static std::string FormatNumberToMillion(std::int64_t n);
};
