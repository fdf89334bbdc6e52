/*
 * Turns the text of one table into lookups. Parse checks the encoding, cuts the text into lines,
 * reads the header, then sends each further line through SplitLine and Unquote into Dict and
 * WordMap. Faults are added to the problems list and reading carries on; only an empty text ends
 * it early.
 */
#include "shell/localization/LanguageScript.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/ui/text/Utf8.h"

namespace {

// The cell """a""b""" becomes a"b: three quotes go at each end, then the inner pair shrinks to
// one. A CR at the end stops the trimming there, so a quote before it stays.
std::string Unquote(std::string_view cell) {
    std::size_t begin = 0, end = cell.size();
    while (begin < end && cell[begin] == '"') ++begin;
    while (end > begin && cell[end - 1] == '"') --end;
    std::string out;
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        out += cell[i];
        if (cell[i] == '"' && i + 1 < end && cell[i + 1] == '"') ++i;  // "" -> "
    }
    return out;
}

bool ValidUtf8(std::string_view s) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::size_t i = 0;
    char32_t cp = 0;
    while (true) {
        const std::size_t at = i;
        if (!engine::ui::Utf8::Next(s, i, cp)) return true;
        // The decoder turns malformed bytes into U+FFFD; a real U+FFFD is three bytes.
        if (cp == 0xFFFD && s.substr(at, i - at) != kReplacement) return false;
    }
}

}  // namespace

const std::string* LanguageScript::GetText(const std::string& key) const {
    auto it = WordMap.find(key);
    return it == WordMap.end() ? nullptr : &it->second;
}

std::vector<std::string> LanguageScript::SplitLine(std::string_view line) {
    // Holds the number of quotes still ahead, so one pass can judge each comma. In a,"b,c" the
    // first comma has two ahead and separates; the second has one ahead and stays in the cell.
    std::size_t quotesLeft = 0;
    for (char c : line)
        if (c == '"') ++quotesLeft;
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesLeft;
        } else if (line[i] == ',' && quotesLeft % 2 == 0) {
            cells.push_back(Unquote(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The rest after the last separator is always added, so even an empty line yields one cell and
    // Parse can read cells[0] unchecked.
    cells.push_back(Unquote(line.substr(start)));
    return cells;
}

LanguageScript LanguageScript::Parse(std::string_view text, const std::string& name,
                                     std::vector<std::string>& problems) {
    LanguageScript table;
    table.Language = name;
    if (text.empty()) {
        problems.push_back("the table is empty; it needs a header line \"<name>,<font-size percent>\"");
        return table;
    }
    if (!ValidUtf8(text)) problems.push_back("the table is not valid UTF-8 text; save it as UTF-8");

    std::vector<std::string_view> lines;
    // A text that ends in LF produces a last empty line, which adds no entry below.
    for (std::size_t start = 0;;) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }

    // Header.
    const std::vector<std::string> header = SplitLine(lines[0]);
    if (header.size() != 2) {
        problems.push_back(
            fmt::format("line 1: the header must have exactly two cells (a name and the font-size "
                        "percent), found {}",
                        header.size()));
    }
    // A header with three or more cells is reported above, yet its second cell is still used.
    if (header.size() >= 2) {
        const std::string& percent = header[1];
        if (percent.empty()) {
            table.Language.clear();
        } else {
            int value = 0;
            const auto [end, ec] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
            // The end check rejects leftovers: "90%" stops after 90 and is reported, leaving the
            // multiplier at 1.0, while "90" gives 0.9.
            if (ec != std::errc() || end != percent.data() + percent.size())
                problems.push_back("error parsing string " + percent +
                                   " (line 1: the font-size percent must be an integer)");
            else
                table.FontMultiplier = static_cast<float>(value) / 100.0f;
        }
    }

    // Entries.
    std::size_t crLines = 0;
    std::map<std::string, std::size_t> firstLineOf;
    // Begins at the header so that its CR is counted too; n + 1 is the line number reported to the
    // reader.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (!line.empty() && line.back() == '\r') ++crLines;
        if (n == 0) continue;
        std::size_t quotes = 0;
        for (char c : line)
            if (c == '"') ++quotes;
        if (quotes % 2 != 0)
            problems.push_back(
                fmt::format("line {}: unbalanced double quotes; the line may be split in the wrong "
                            "places",
                            n + 1));
        std::vector<std::string> cells = SplitLine(line);
        if (cells.size() < 2) {
            // Blank lines, including those with only a CR, are skipped without a report.
            if (!cells[0].empty() && cells[0] != "\r")
                problems.push_back(fmt::format("line {}: key \"{}\" has no text", n + 1, cells[0]));
            continue;
        }
        const std::string& key = cells[0];
        // emplace keeps the first line number, so a third occurrence is also reported against the
        // first.
        if (auto [it, fresh] = firstLineOf.emplace(key, n + 1); !fresh)
            problems.push_back(fmt::format("line {}: key \"{}\" is also on line {}; the later text is used",
                                           n + 1, key, it->second));
        if (cells.size() > 2)
            problems.push_back(
                fmt::format("line {}: key \"{}\" has {} texts and the last one is used; quote a text "
                            "that contains a comma",
                            n + 1, key, cells.size() - 1));
        // For k,a,b Dict gains both k=a and k=b, while WordMap ends up with b.
        for (std::size_t c = 1; c < cells.size(); ++c) {
            table.Dict.push_back({key, cells[c]});
            table.WordMap[key] = cells[c];
        }
    }
    if (crLines > 0)
        problems.push_back(
            fmt::format("{} line(s) end with CR, which stays part of the text; save the table with "
                        "LF line ends",
                        crLines));
    return table;
}
