/*
 * Turns marked-up text into spans of one style each. Tokenize() cuts the source into text and tags
 * with ReadTag(), then pairs the tags, and Parse() walks the tokens with a stack of styles. Tokens
 * cover the source without gaps, which is how a tag that does not pair up can be put out again
 * exactly as written. Strip() reuses Parse() and keeps only the text, so both agree on what counts
 * as a tag.
 */
#include "engine/ui/text/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine::ui {
namespace {
enum class TagKind { Bold, Italic, Size, Color };

// The `{begin, end}` form used for plain text leaves the rest at its defaults. `size` and `color`
// carry a value only for an opening tag of that kind.
struct Token {
    std::size_t begin = 0, end = 0;  // bytes of the source the token covers
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    float size = 0;
    glm::vec4 color{1.0f};
    bool valid = false;  // a tag that pairs up
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters for UTF-8 bytes, since std::tolower() is undefined for
    // negative values other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check stops a lone quote from matching itself as both ends. Unequal quotes are
    // left in place, and the value then fails to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads "<...>" at `at`; false if it is not a tag we understand.
bool ReadTag(std::string_view text, std::size_t at, Token& tok) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // A second '<' before the '>' means the first was just a character. In "1 < 2 <b>x</b>" the
    // first '<' is refused and the scan still finds the <b> after it.
    if (body.empty() || body.find('<') != std::string_view::npos) return false;
    tok.begin = at;
    tok.end = close + 1;
    tok.isTag = true;
    if (body.front() == '/') {
        tok.closing = true;
        const std::string name = Lower(body.substr(1));
        if (name == "b") tok.kind = TagKind::Bold;
        else if (name == "i") tok.kind = TagKind::Italic;
        else if (name == "size") tok.kind = TagKind::Size;
        else if (name == "color") tok.kind = TagKind::Color;
        else return false;
        return true;
    }
    const std::size_t eq = body.find('=');
    // Without '=' the position is npos, and substr() then takes the whole body as the name.
    const std::string name = Lower(body.substr(0, eq));
    if (eq == std::string_view::npos) {
        if (name == "b") tok.kind = TagKind::Bold;
        else if (name == "i") tok.kind = TagKind::Italic;
        else return false;
        return true;
    }
    const std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "size") {
        if (value.empty()) return false;
        const std::string v(value);
        char* endp = nullptr;
        const float size = std::strtof(v.c_str(), &endp);
        // The end pointer check refuses trailing characters, as in "12px". Writing the test as
        // !(size > 0) refuses NaN along with zero and negatives, and the upper limit also stops
        // infinity.
        if (endp != v.c_str() + v.size() || !(size > 0) || size > 10000) return false;
        tok.kind = TagKind::Size;
        tok.size = size;
        return true;
    }
    if (name == "color") {
        tok.kind = TagKind::Color;
        return RichText::ParseColor(value, tok.color);
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> out;
    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Token tag;
            if (ReadTag(text, i, tag)) {
                // Flushes the text gathered since the last tag. `textStart` then jumps past the
                // tag, while a refused '<' leaves it alone and so stays part of the text.
                if (textStart < i) out.push_back({textStart, i});
                out.push_back(tag);
                i = tag.end;
                textStart = i;
                continue;
            }
        }
        ++i;
    }
    if (textStart < text.size()) out.push_back({textStart, text.size()});
    // Pair the tags: a closing tag must match the innermost open one.
    std::vector<std::size_t> open;
    // A closing tag that does not match the top is ignored and the stack is left as it was. In
    // "<b><i>x</b></i>" the </b> meets an open <i> and stays invalid, </i> then pairs with <i>,
    // and <b> is never closed. The reader sees "<b>x</b>" with "x</b>" in italics.
    for (std::size_t k = 0; k < out.size(); ++k) {
        Token& t = out[k];
        if (!t.isTag) continue;
        if (!t.closing) {
            open.push_back(k);
        } else if (!open.empty() && out[open.back()].kind == t.kind) {
            out[open.back()].valid = true;
            t.valid = true;
            open.pop_back();
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// On failure `out` is left untouched. A '#' value must have 3, 4, 6 or 8 digits; the short forms
// give one digit per channel, and alpha is 1 when absent.
bool RichText::ParseColor(std::string_view value, glm::vec4& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Digits are checked up front, so the lambdas below never see the -1 from HexDigit().
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        auto pair = [&](std::size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
        // Multiplying by 17 doubles the digit: 8 becomes 136, the same as "88", and f becomes 255.
        auto single = [&](std::size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
        if (hex.size() == 3 || hex.size() == 4) {
            out = {single(0), single(1), single(2), hex.size() == 4 ? single(3) : 1.0f};
            return true;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            out = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
            return true;
        }
        return false;
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named kNames[] = {
        {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},  {"green", 0x008000},
        {"grey", 0x808080},   {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},  {"navy", 0x000080},     {"olive", 0x808000},
        {"orange", 0xFFA500}, {"purple", 0x800080},   {"red", 0xFF0000},      {"silver", 0xC0C0C0},
        {"teal", 0x008080},   {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
    };
    const std::string lower = Lower(value);
    for (const Named& n : kNames) {
        if (lower == n.name) {
            // Unpacks red, green and blue from high to low byte: orange, 0xFFA500, gives 255, 165
            // and 0, or about (1, 0.65, 0).
            out = {((n.rgb >> 16) & 0xFF) / 255.0f, ((n.rgb >> 8) & 0xFF) / 255.0f, (n.rgb & 0xFF) / 255.0f, 1.0f};
            return true;
        }
    }
    return false;
}

std::vector<StyledSpan> RichText::Parse(std::string_view text, const TextStyle& base, bool parseTags) {
    std::vector<StyledSpan> spans;
    if (text.empty()) return spans;
    if (!parseTags) {
        spans.push_back({std::string(text), base});
        return spans;
    }
    // Merging equal neighbours keeps adjacent spans different in style, so "<b>a</b><b>b</b>"
    // yields a single bold span "ab".
    auto emit = [&spans](std::string_view piece, const TextStyle& style) {
        if (piece.empty()) return;
        if (!spans.empty() && spans.back().style == style)
            spans.back().text.append(piece);
        else
            spans.push_back({std::string(piece), style});
    };
    // The base style sits at the bottom and is never popped, because Tokenize() marks a closing
    // tag valid only together with an earlier opening one.
    std::vector<TextStyle> stack{base};
    for (const Token& t : Tokenize(text)) {
        const std::string_view source = text.substr(t.begin, t.end - t.begin);
        if (!t.isTag || !t.valid) {
            emit(source, stack.back());
            continue;
        }
        if (t.closing) {
            stack.pop_back();
            continue;
        }
        // Starts from the enclosing style and changes one property, so nested tags add up and a
        // closing tag restores everything by popping.
        TextStyle s = stack.back();
        switch (t.kind) {
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Italic: s.italic = true; break;
            case TagKind::Size: s.size = t.size; break;
            case TagKind::Color: s.color = t.color; break;
        }
        stack.push_back(s);
    }
    return spans;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const StyledSpan& s : Parse(text, TextStyle{})) out += s.text;
    return out;
}

}  // namespace engine::ui
