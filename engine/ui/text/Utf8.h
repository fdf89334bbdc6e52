#pragma once
// UTF-8 helpers for text layout and editing. Malformed bytes decode as U+FFFD, one byte each,
// so bad input never stalls a loop or reads past the end.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
public:
    // Decodes the code point at byte `i` and moves `i` past it; false at the end.
    static bool Next(std::string_view s, std::size_t& i, char32_t& cp);
    static void Append(std::string& out, char32_t cp);
    static std::size_t Length(std::string_view s);  // code points
    // Byte offset of code point `index` (the length in bytes when index >= Length).
    static std::size_t ByteOffset(std::string_view s, std::size_t index);
};

}  // namespace engine::ui
