/*
 * Turns text such as "a(x=1);b" into names with numeric parameters. ParseList cuts the text at
 * semicolons, ParseOne splits each item into its name and its pairs, and ParseNumber converts the
 * values. The first error ends the parse with a message; items read before it stay in the output,
 * so callers must go by the return value.
 */
#include "engine/input/InputParameters.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/input/InputControl.h"

namespace engine::input {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A digit may come first, which lets "1DAxis" pass.
bool IsName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The number must use up the whole text: "", "2x", "inf" and "nan" fail. The copy into a string
// gives strtod the terminator that a view lacks.
bool ParseNumber(std::string_view text, float& out) {
    if (EqualsIgnoreCase(text, "true")) {
        out = 1.f;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        out = 0.f;
        return true;
    }
    const std::string s(text);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Expects a trimmed, non-empty item, since it looks at the last character to find the closing
// parenthesis.
bool ParseOne(std::string_view item, InputParameters& out, std::string& error) {
    const auto open = item.find('(');
    out.name = std::string(Trim(item.substr(0, open)));
    if (!IsName(out.name)) {
        error = "'" + std::string(item) + "' is not a name with optional (parameters)";
        return false;
    }
    if (open == std::string_view::npos) return true;
    if (item.back() != ')') {
        error = "'" + std::string(item) + "' lacks its closing ')'";
        return false;
    }
    // Cuts off both parentheses: "scale(factor=2)" has 15 characters with '(' at 5, so 8 remain,
    // "factor=2".
    std::string_view inner = item.substr(open + 1, item.size() - open - 2);
    if (Trim(inner).empty()) return true;
    // Takes one pair per round up to the next comma. A trailing comma leaves an empty pair, which
    // has no '=' and is an error.
    while (true) {
        const auto comma = inner.find(',');
        const std::string_view pair = Trim(inner.substr(0, comma));
        const auto eq = pair.find('=');
        const std::string_view key = Trim(pair.substr(0, eq));
        float value = 0.f;
        if (eq == std::string_view::npos || !IsName(key) || !ParseNumber(Trim(pair.substr(eq + 1)), value)) {
            error = "parameter '" + std::string(pair) + "' of '" + out.name + "' is not name=number";
            return false;
        }
        out.values.emplace_back(std::string(key), value);
        if (comma == std::string_view::npos) break;
        inner = inner.substr(comma + 1);
    }
    return true;
}

}  // namespace

// A key written twice is stored twice, and the first one wins here.
float InputParameters::Get(std::string_view key, float fallback) const {
    for (auto& [k, v] : values)
        if (EqualsIgnoreCase(k, key)) return v;
    return fallback;
}

const std::string* InputParameters::FindUnknown(const char* const* known) const {
    for (auto& [k, v] : values) {
        bool found = false;
        for (const char* const* n = known; n && *n; ++n) found = found || EqualsIgnoreCase(k, *n);
        if (!found) return &k;
    }
    return nullptr;
}

bool InputParameters::ParseList(std::string_view text, std::vector<InputParameters>& out,
                                std::string& error) {
    out.clear();
    text = Trim(text);
    while (!text.empty()) {
        // Split at the next ';' outside parentheses.
        std::size_t end = 0;
        // An unclosed '(' keeps the depth above zero, so the rest of the text reaches ParseOne as
        // a single item.
        int depth = 0;
        for (; end < text.size(); ++end) {
            if (text[end] == '(') ++depth;
            if (text[end] == ')') --depth;
            if (text[end] == ';' && depth == 0) break;
        }
        const std::string_view item = Trim(text.substr(0, end));
        // Blank items are skipped: "a;;b" gives two entries.
        if (!item.empty()) {
            InputParameters p;
            if (!ParseOne(item, p, error)) return false;
            out.push_back(std::move(p));
        }
        text = end < text.size() ? text.substr(end + 1) : std::string_view{};
    }
    return true;
}

}  // namespace engine::input
