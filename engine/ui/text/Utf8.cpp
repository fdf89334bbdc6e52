/*
 * Converts between UTF-8 bytes and code points. Next is the one decoder: it reads the lead byte
 * for the sequence length, gathers the continuation bytes and then checks the result. Length and
 * ByteOffset walk a string through it, so they count a malformed byte as one code point, just as a
 * decoding loop does. Append goes the other way and writes one code point as one to four bytes.
 */
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

bool Utf8::Next(std::string_view s, std::size_t& i, char32_t& cp) {
    if (i >= s.size()) return false;
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        value = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        value = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        value = b0 & 0x07;
    } else {
        cp = 0xFFFD;
        ++i;
        return true;
    }
    // The last byte needed sits at i + extra, so that index must be inside the string. For E2 82
    // alone, 0 + 2 >= 2 and E2 is rejected.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {  // truncated sequence
        cp = 0xFFFD;
        ++i;
        return true;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            ++i;
            return true;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is refused.
    if (value < kMin[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
        ++i;
        return true;
    }
    cp = value;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Replacing these first keeps the output decodable by Next.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Utf8::Length(std::string_view s) {
    std::size_t i = 0, n = 0;
    char32_t cp;
    while (Next(s, i, cp)) ++n;
    return n;
}

std::size_t Utf8::ByteOffset(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    char32_t cp;
    for (std::size_t n = 0; n < index && Next(s, i, cp); ++n) {
    }
    return i;
}

}  // namespace engine::ui
