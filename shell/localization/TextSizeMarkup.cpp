/*
 * Splits a text at its last "~" into what is shown and a size, then works out the size for a given
 * label. Parse does not reject a text: a bad suffix is recorded as Malformed, which SizeFor treats
 * like no markup.
 */
#include "shell/localization/TextSizeMarkup.h"

#include <algorithm>
#include <charconv>

namespace {
bool PositiveInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    // from_chars stops at the first character that is not a digit, so "40x" stores 40 in out and
    // fails only on the end check.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out > 0;
}
}  // namespace

TextSizeMarkup TextSizeMarkup::Parse(std::string_view s) {
    TextSizeMarkup m;
    const std::size_t tilde = s.rfind('~');
    if (tilde == std::string_view::npos) {
        m.text = std::string(s);
        return m;
    }
    m.text = std::string(s.substr(0, tilde));
    std::string_view suffix = s.substr(tilde + 1);
    if (PositiveInt(suffix, m.value)) {
        m.kind = Kind::Absolute;
    } else if (!suffix.empty() && suffix.back() == 'm' &&
               PositiveInt(suffix.substr(0, suffix.size() - 1), m.value)) {
        m.kind = Kind::Percent;
    } else {
        m.kind = Kind::Malformed;
        // The failed attempts above may have left a number here.
        m.value = 0;
    }
    return m;
}

int TextSizeMarkup::SizeFor(int defaultSize, float multiplier) const {
    int size = 0;
    switch (kind) {
        case Kind::Absolute:
            size = value;
            break;
        case Kind::Percent:
            // Multiplied as long long because the product may exceed int; 150 % of 25 is 3750 /
            // 100 = 37.
            size = static_cast<int>(static_cast<long long>(value) * defaultSize / 100);
            break;
        case Kind::None:
        case Kind::Malformed:
            size = Scale(defaultSize, multiplier);
            break;
    }
    return std::max(size, 1);
}

int TextSizeMarkup::Scale(int size, float multiplier) {
    // The small bias keeps float noise from truncating 1.15 x 20 = 22.999998 to 22.
    return std::max(static_cast<int>(multiplier * static_cast<float>(size) + 1e-3f), 1);
}
