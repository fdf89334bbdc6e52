/*
 * Turns JSON text or a JSON file into an nlohmann value, reporting a refusal as false plus a
 * message. ReadJsonFile checks the size on disk and loads the bytes, ParseJson takes the text for
 * json or ordered_json, and the Parse template does the work for both. While nlohmann parses, it
 * hands its events to a KeyTracker, which throws to stop a document nested too deeply and keeps a
 * stack of open containers to say where a repeated key is. Warnings reach the caller only after
 * the parse has succeeded.
 */
#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace engine {
namespace {

// "<what>: " in front of a message, nothing when the caller names the file itself.
std::string Prefix(const std::string& what) { return what.empty() ? what : what + ": "; }

// Thrown from the parser callback to stop at the first list or object nested too deeply.
struct TooDeep {};

// Follows the parse events to know where in the document a key is, for the duplicate-key
// warnings. Containers are labelled by the key or list index they sit under.
template <class Json>
class KeyTracker {
public:
    KeyTracker(const std::string& what, int maxDepth, std::vector<std::string>* warnings)
        : what_(what), maxDepth_(maxDepth), warnings_(warnings) {}

    bool operator()(int depth, nlohmann::detail::parse_event_t event, Json& parsed) {
        using E = nlohmann::detail::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // The parser passes the number of containers already open, so the top one arrives
                // with depth 0. With maxDepth 128, depth 127 is accepted as level 128 and depth
                // 128 throws. This needs no frames, so the limit also holds when no warnings are
                // wanted.
                if (depth + 1 > maxDepth_) throw TooDeep{};
                // The label is worked out before the push, while the last frame is still the
                // parent.
                if (warnings_) frames_.push_back({event == E::array_start, 0, LabelForChild(), {}, {}});
                break;
            case E::key:
                if (warnings_ && !frames_.empty() && parsed.is_string()) {
                    Frame& f = frames_.back();
                    f.pendingKey = parsed.template get<std::string>();
                    // insert reports false when the key is already in this object's set, so a key
                    // given three times warns twice.
                    if (!f.keys.insert(f.pendingKey).second)
                        warnings_->push_back(Prefix(what_) + Path() + "key \"" + f.pendingKey +
                                             "\" appears twice in one object; the last one is used");
                }
                break;
            case E::value:
                // Only scalars raise this event; a nested container is counted at its end event,
                // so a list element advances the index once.
                if (warnings_) ElementDone();
                break;
            case E::object_end:
            case E::array_end:
                if (warnings_ && !frames_.empty()) {
                    // Pop first: the finished container is an element of its parent, and it is the
                    // parent's index that must advance.
                    frames_.pop_back();
                    ElementDone();
                }
                break;
        }
        // Returning false would make the parser discard the value.
        return true;
    }

private:
    struct Frame {
        bool array;
        std::size_t index;
        std::string label;       // "objects", "[3]" or "" for the top value
        std::string pendingKey;  // the key whose value is being read
        std::set<std::string> keys;
    };

    std::string LabelForChild() const {
        if (frames_.empty()) return {};
        const Frame& parent = frames_.back();
        return parent.array ? "[" + std::to_string(parent.index) + "]" : parent.pendingKey;
    }
    void ElementDone() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    // "objects[2].components[0]: " for the object being read, "" at the top.
    std::string Path() const {
        // With the third element of "objects" open, the labels are "", "objects" and "[2]", which
        // join to "objects[2]: ". An index follows its list without a dot.
        std::string p;
        for (const Frame& f : frames_) {
            if (f.label.empty()) continue;
            if (!p.empty() && f.label.front() != '[') p += '.';
            p += f.label;
        }
        return p.empty() ? p : p + ": ";
    }

    // Refers to the caller's string, so a tracker must not outlive the call that made it.
    const std::string& what_;
    int maxDepth_;
    std::vector<std::string>* warnings_;
    std::vector<Frame> frames_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at "; the rest
// says where and what.
std::string Reason(const char* message) {
    std::string m = message;
    if (!m.empty() && m.front() == '[')
        if (const auto close = m.find("] "); close != std::string::npos) m.erase(0, close + 2);
    for (const char* lead : {"parse error at ", "parse error: "})
        if (m.rfind(lead, 0) == 0) m.erase(0, std::char_traits<char>::length(lead));
    return m;
}

template <class Json>
bool Parse(std::string_view text, const std::string& what, Json& out, std::string& error,
           std::vector<std::string>* warnings, const JsonLimits& limits) {
    out = nullptr;
    // A text of exactly maxBytes is still accepted.
    if (text.size() > limits.maxBytes) {
        error = Prefix(what) + std::to_string(text.size()) + " bytes is more than the " +
                std::to_string(limits.maxBytes) + " a JSON file may have";
        return false;
    }
    // Collected apart from the caller's list, so a parse that fails halfway adds no warnings to
    // it.
    std::vector<std::string> found;
    try {
        KeyTracker<Json> tracker(what, limits.maxDepth, warnings ? &found : nullptr);
        // The parser takes the callback by value; capturing by reference keeps its copies working
        // on one tracker and one stack.
        typename Json::parser_callback_t cb = [&tracker](int depth, nlohmann::detail::parse_event_t e, Json& parsed) {
            return tracker(depth, e, parsed);
        };
        out = Json::parse(text.begin(), text.end(), cb, /*allow_exceptions=*/true);
    } catch (const TooDeep&) {
        out = nullptr;
        error = Prefix(what) + "lists and objects are nested more than " + std::to_string(limits.maxDepth) +
                " deep";
        return false;
    } catch (const nlohmann::detail::exception& e) {
        out = nullptr;
        error = Prefix(what) + "not valid JSON: " + Reason(e.what());
        return false;
    } catch (const std::bad_alloc&) {
        out = nullptr;
        error = Prefix(what) + "too large to read";
        return false;
    }
    if (warnings) warnings->insert(warnings->end(), found.begin(), found.end());
    return true;
}

}  // namespace

bool ParseJson(std::string_view text, const std::string& what, nlohmann::json& out, std::string& error,
               std::vector<std::string>* warnings, const JsonLimits& limits) {
    return Parse(text, what, out, error, warnings, limits);
}

bool ParseJson(std::string_view text, const std::string& what, nlohmann::ordered_json& out, std::string& error,
               std::vector<std::string>* warnings, const JsonLimits& limits) {
    return Parse(text, what, out, error, warnings, limits);
}

bool ReadJsonFile(const std::string& file, const std::string& what, nlohmann::json& out, std::string& error,
                  std::vector<std::string>* warnings, const JsonLimits& limits) {
    out = nullptr;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        // file_size also fails for something that exists but is no regular file, such as a folder;
        // exists tells that apart from a missing path.
        error = Prefix(what) + "cannot read the file (" + std::string(std::filesystem::exists(file, ec) ? "not a readable file" : "file not found") + ")";
        return false;
    }
    // Checked before reading, so an oversized file is never loaded. ParseJson checks again on the
    // bytes actually read.
    if (size > limits.maxBytes) {
        error = Prefix(what) + std::to_string(size) + " bytes is more than the " + std::to_string(limits.maxBytes) +
                " a JSON file may have";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit and so ends here.
    if (!in && !in.eof()) {
        error = Prefix(what) + "cannot read the file";
        return false;
    }
    return ParseJson(text, what, out, error, warnings, limits);
}

}  // namespace engine
