/*
 * Reads a whole text file from below a content folder into memory. The path's form is tested
 * before the disk is touched, then existence, size and reading; the first failure fills error and
 * returns nullopt.
 */
#include "shell/localization/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Assets.h"

namespace fs = std::filesystem;

std::optional<TextAsset> TextAsset::Load(const std::string& contentRoot, const std::string& path,
                                         std::string& error) {
    if (path.empty()) {
        error = "no text file is named";
        return std::nullopt;
    }
    const fs::path relative(path);
    // On Windows "C:file.txt" is not absolute but has a root name, and joining it could discard
    // the content folder.
    if (relative.is_absolute() || relative.has_root_name()) {
        error = "text file '" + path + "' must be a path below the content folder, not an absolute path";
        return std::nullopt;
    }
    // Compared part by part, so a name such as "a..b.txt" is still accepted.
    for (const fs::path& part : relative)
        if (part == "..") {
            error = "text file '" + path + "' may not leave the content folder ('..')";
            return std::nullopt;
        }
    const fs::path full = fs::path(contentRoot) / relative;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) {
        error = "text file '" + path + "' does not exist in " + contentRoot;
        return std::nullopt;
    }
    const auto size = fs::file_size(full, ec);
    if (ec || size > kMaxBytes) {
        error = "text file '" + path + "' is " + (ec ? std::string("unreadable") : "larger than 4 MB") +
                "; is it the right file?";
        return std::nullopt;
    }
    // Binary mode keeps line ends as stored, so a CRLF file is not silently turned into LF.
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        error = "text file '" + path + "' cannot be opened";
        return std::nullopt;
    }
    TextAsset asset;
    asset.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "text file '" + path + "' could not be read";
        return std::nullopt;
    }
    // "localization/Hindi.txt" gets the name "Hindi".
    asset.name = relative.stem().string();
    asset.path = path;
    return asset;
}

std::optional<TextAsset> TextAsset::Load(const std::string& path, std::string& error) {
    return Load(engine::AssetDatabase::ContentRoot(), path, error);
}
