// `zentaro validate` for pictures: every PNG under images/ is decoded (with the loader's limits),
// and every picture id in content (sprite, icon, ...Sprite, ...Image fields) stays inside the
// content folder: the game refuses the others when it loads them, so validate refuses them too.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/JsonRead.h"
#include "engine/render/Image.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The length test comes first because s.size() - end.size() is unsigned and would wrap for a
// shorter string. For "carSprite" (9 characters) and "Sprite" (6) the comparison starts at index
// 3.
bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Matching is case-sensitive, so the bare lower-case names are listed beside the suffixes:
// "sprite" does not end in "Sprite".
bool PictureKey(const std::string& key) {
    return key == "sprite" || key == "icon" || key == "sprites" || EndsWith(key, "Sprite") || EndsWith(key, "Image") ||
           EndsWith(key, "Sprites");
}

// Why a picture id would leave the content folder, or "".
std::string Escapes(const std::string& id) {
    if (id.empty()) return {};
    const fs::path p(id);
    // is_absolute alone is not enough on Windows: "/a.png" has no drive and "C:a.png" has no root
    // folder, so neither counts as absolute there.
    if (p.is_absolute() || id.front() == '/' || p.has_root_name()) return "is an absolute path";
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so it is
    // refused before the path is split into parts.
    if (id.find('\\') != std::string::npos) return "contains a backslash";
    // Whole parts are compared: "a/../b.png" is refused, while "a..b.png" passes.
    for (const auto& part : p)
        if (part == "..") return "contains '..'";
    return {};
}

// Walks the document with an explicit stack, so deep nesting does not use up the call stack here.
// The pointers stay valid because nothing changes `doc` meanwhile. The last container pushed is
// visited first, so problems need not come out in document order.
void CheckIds(const nlohmann::json& doc, const std::string& file, std::vector<std::string>& problems) {
    std::vector<const nlohmann::json*> pending{&doc};
    while (!pending.empty()) {
        const nlohmann::json& j = *pending.back();
        pending.pop_back();
        if (j.is_array()) {
            for (const auto& e : j) pending.push_back(&e);
            continue;
        }
        if (!j.is_object()) continue;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (PictureKey(it.key())) {
                std::vector<const nlohmann::json*> values;
                if (it->is_string()) values.push_back(&*it);
                if (it->is_array())
                    for (const auto& e : *it)
                        if (e.is_string()) values.push_back(&e);
                for (const nlohmann::json* v : values)
                    if (const std::string why = Escapes(v->get<std::string>()); !why.empty())
                        problems.push_back(file + ": " + it.key() + " '" + v->get<std::string>() + "' " + why +
                                           "; a picture is named by its path below content/images");
            }
            // Containers are followed under picture keys too, since an array of objects may hold
            // picture keys of its own.
            if (it->is_structured()) pending.push_back(&*it);
        }
    }
}

// Directory iteration has no defined order; sorting keeps the messages in a stable one. A missing
// folder gives an empty list, and an iteration error ends the walk with the files found so far.
std::vector<fs::path> FilesBelow(const fs::path& dir, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == extension) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

void Check(const std::string& contentRoot, std::vector<std::string>& problems) {
    const fs::path root(contentRoot);
    std::error_code ec;
    for (const fs::path& png : FilesBelow(root / "images", ".png")) {
        const std::string rel = fs::relative(png, root, ec).generic_string();
        const auto size = fs::file_size(png, ec);
        // The size limit is tested before the file is read into memory.
        if (ec || size > Image::kMaxFileBytes) {
            problems.push_back(rel + ": " + (ec ? ec.message() : std::to_string(size) + " bytes is more than a picture may have"));
            continue;
        }
        std::ifstream in(png, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        if (Image::Decode(bytes.data(), bytes.size(), rel, &error).empty()) problems.push_back(error);
    }
    for (const char* folder : {"scenes", "prefabs", "assets"})
        for (const fs::path& f : FilesBelow(root / folder, ".json")) {
            nlohmann::json doc;
            std::string error;
            if (!ReadJsonFile(f.string(), "", doc, error)) continue;  // the content loader reports it
            CheckIds(doc, fs::relative(f, root, ec).generic_string(), problems);
        }
}

// The initialiser runs during static initialisation and hands Check to Content; the bool only
// gives the lambda a variable to initialise.
const bool kRegistered = [] {
    Content::AddValidationCheck(&Check);
    return true;
}();

}  // namespace
}  // namespace engine
