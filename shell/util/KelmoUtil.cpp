#include "shell/util/KelmoUtil.h"

#include "shell/util/KelmoConstants.h"

#include <limits>

namespace {

// |n| without overflow for the most negative value.
std::uint64_t Magnitude(std::int64_t n) {
    return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// value / 10^scaleDigits as plain decimal text: trailing zeros of the fraction dropped, then
// the fraction cut to at most `keep` digits. (1235, 2, 2) -> "12.35", (1500, 1, 1) -> "150",
// (1005000, 6, 2) -> "1.00".
std::string DecimalText(std::uint64_t value, int scaleDigits, std::size_t keep) {
    std::uint64_t scale = 1;
    for (int i = 0; i < scaleDigits; ++i) scale *= 10;
    std::string text = std::to_string(value / scale);
    std::string fraction = std::to_string(value % scale);
    fraction.insert(0, static_cast<std::size_t>(scaleDigits) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (fraction.size() > keep) fraction.resize(keep);
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace

std::string KelmoUtil::AddComma(std::int64_t n) {
    const std::string digits = std::to_string(Magnitude(n));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (n < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::int64_t KelmoUtil::GetCoinPerPoint(std::int64_t p) {
    std::int64_t coins = 0;
    if (__builtin_mul_overflow(p, static_cast<std::int64_t>(KelmoConstants::GameRate), &coins)) {
        const bool negative = (p < 0) != (KelmoConstants::GameRate < 0);
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return coins;
}

std::string KelmoUtil::FormatNumberToMillion(std::int64_t n) {
    if (n < 10'000) return std::to_string(n);
    const auto u = static_cast<std::uint64_t>(n);
    // Thousands are rounded: count in hundredths / tenths of a thousand, half up.
    if (u < 100'000) return DecimalText((u + 5) / 10, 2, 2) + "K";
    if (u < 1'000'000) return DecimalText((u + 50) / 100, 1, 1) + "K";
    // Millions are cut from the exact decimal text.
    if (u < 100'000'000) return DecimalText(u, 6, 2) + "M";
    return DecimalText(u, 6, 1) + "M";
}
