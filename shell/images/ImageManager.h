#pragma once
// ImageManager: pictures by identifier. Load() indexes a list's items (the first item with an
// identifier wins); the editing operations change this manager's copy, never the shared asset.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/images/ImageItem.h"
#include "shell/images/ImageItemListObj.h"

class ImageManager {
public:
    void Load(const ImageItemListObj& list);
    void Clear() { items_.clear(); }

    // The thumbnail when asked for and present, else the first picture, else nothing.
    std::optional<std::string> GetImage(const std::string& id, bool thumbnail = false) const;
    // Every picture of the item; empty for an unknown identifier.
    std::vector<std::string> GetImages(const std::string& id) const;
    const ImageItem* Find(const std::string& id) const;
    std::size_t Count() const { return items_.size(); }

    // Adds the item unless its identifier is already known; true when added.
    bool AddImageItem(const ImageItem& item);
    // Adds the item, replacing a known one with the same identifier.
    void AddOrReplaceItem(const ImageItem& item);
    bool RemoveImageItem(const std::string& id);
    // Makes `picture` the item's first picture (the others stay); false for an unknown identifier.
    bool ReplaceImage(const std::string& id, const std::string& picture);

private:
    std::map<std::string, ImageItem> items_;
};
