#pragma once
// TextAsset: a plain text file of the game's content (text tables), named by its path below the
// content folder ("localization/Hindi.txt"). Its name is the file name without the extension.
//
// Paths are checked before anything is opened: an absolute path or one that climbs out of the
// content folder ("..") is refused, so content can only name files inside it. Files larger than
// kMaxBytes are refused too (a text table is a few kilobytes; anything that big is a wrong file).

#include <cstddef>
#include <optional>
#include <string>

class TextAsset {
public:
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    std::string name;
    std::string path;  // as given
    std::string text;

    // Reads `path` below `contentRoot`; on failure returns nothing and says why in `error`.
    static std::optional<TextAsset> Load(const std::string& contentRoot, const std::string& path,
                                         std::string& error);
    // The same below the asset database's content root.
    static std::optional<TextAsset> Load(const std::string& path, std::string& error);
};
