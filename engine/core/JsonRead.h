#pragma once
// JsonRead: the one way outside JSON enters the game (content files, stored records, input
// scripts, routes, action tables).
//
// nlohmann's parser throws several kinds of exceptions (a syntax error, a number too large for a
// double, bad UTF-8 ...) and builds values of any depth, which later recursive copies and walks
// cannot survive. Reading through here instead:
//   - never throws: every failure is a message that names the file (`what`) and the position;
//   - refuses text above `maxBytes` and nesting deeper than `maxDepth` while parsing, so that no
//     caller ever holds a value too deep for a recursive walk;
//   - reports a key that appears twice in one object as a warning with its path ("objects[2].name"):
//     the parser keeps the last one, which silently hides the first.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = std::size_t{32} << 20;  ///< bytes of text; more is refused unread
    int maxDepth = 128;                            ///< nested lists/objects; the top value is depth 1
};

// Parses `text`. On failure returns false, leaves `out` null and sets `error`
// ("<what>: not valid JSON: line 3, column 7: ..."). Duplicate keys go to `warnings` when given.
bool ParseJson(std::string_view text, const std::string& what, nlohmann::json& out, std::string& error,
               std::vector<std::string>* warnings = nullptr, const JsonLimits& limits = {});

// The same for a value that keeps the members in file order.
bool ParseJson(std::string_view text, const std::string& what, nlohmann::ordered_json& out, std::string& error,
               std::vector<std::string>* warnings = nullptr, const JsonLimits& limits = {});

// Reads and parses a file: a missing or unreadable file ("<what>: cannot read the file"), one larger
// than the limit, and every parse failure are errors as above.
bool ReadJsonFile(const std::string& file, const std::string& what, nlohmann::json& out, std::string& error,
                  std::vector<std::string>* warnings = nullptr, const JsonLimits& limits = {});

}  // namespace engine
