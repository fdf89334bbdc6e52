/*
 * Keeps copies of image items in a map keyed by identifier and answers lookups from it. Lookups
 * and ReplaceImage do not create entries for unknown identifiers.
 */
#include "shell/images/ImageManager.h"

void ImageManager::Load(const ImageItemListObj& list) {
    items_.clear();
    // AddImageItem refuses a known identifier, so this order sets the precedence: if both lists
    // hold "star", this entry is stored and the default is skipped.
    for (const ImageItem& item : list.ImageItemList) AddImageItem(item);
    for (const ImageItem& item : list.DefaultItems) AddImageItem(item);
}

// The pointer leads into the map: adding other items leaves it valid, but removing this item, Load
// or Clear ends its life.
const ImageItem* ImageManager::Find(const std::string& id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

std::optional<std::string> ImageManager::GetImage(const std::string& id, bool thumbnail) const {
    const ImageItem* item = Find(id);
    if (!item) return std::nullopt;
    // An item without a thumbnail falls through to its first picture; with neither, the result is
    // the same as for an unknown identifier.
    if (thumbnail && !item->thumbnail.empty()) return item->thumbnail;
    if (!item->sprites.empty()) return item->sprites.front();
    return std::nullopt;
}

std::vector<std::string> ImageManager::GetImages(const std::string& id) const {
    const ImageItem* item = Find(id);
    return item ? item->sprites : std::vector<std::string>{};
}

bool ImageManager::AddImageItem(const ImageItem& item) { return items_.emplace(item.identifer, item).second; }

void ImageManager::AddOrReplaceItem(const ImageItem& item) { items_.insert_or_assign(item.identifer, item); }

bool ImageManager::RemoveImageItem(const std::string& id) { return items_.erase(id) > 0; }

bool ImageManager::ReplaceImage(const std::string& id, const std::string& picture) {
    auto it = items_.find(id);
    if (it == items_.end()) return false;
    std::vector<std::string>& sprites = it->second.sprites;
    // front() on an empty vector is undefined, so an item without pictures gets its first by
    // push_back.
    if (sprites.empty())
        sprites.push_back(picture);
    else
        sprites.front() = picture;
    return true;
}
