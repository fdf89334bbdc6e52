#pragma once
// Small text helpers: rich-text colour tags, query parameters, capitalisation, and JSON text of
// any value that nlohmann::json can convert.

#include "shell/util/ColorType.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

class StringExtension {
public:
    StringExtension() = delete;

    // "<color=red> text </color>" for ColorType::Red.
    static std::string ColorIt(std::string_view text, ColorType color);

    // url + "?field=v1&field=v2..." ("&" instead of "?" when url already has a query). Values
    // are kept as given except for the characters that would change the query's structure
    // (& = ? # + space and control characters), which are percent-encoded; existing %xx
    // escapes are left alone. No values: url unchanged.
    static std::string AddUrlParam(std::string_view url, std::string_view field,
                                   const std::vector<std::string>& values);

    // First character upper-cased (ASCII letters; other scripts have no case here).
    static std::string FirstLetterToUpper(std::string_view text);

    // Compact JSON text of the value, members in declaration order when its to_json writes
    // them so. Invalid UTF-8 in strings is replaced rather than failing.
    template <typename T>
    static std::string Stringify(const T& value) {
        return nlohmann::ordered_json(value).dump(-1, ' ', false,
                                                  nlohmann::ordered_json::error_handler_t::replace);
    }
};
