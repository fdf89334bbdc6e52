#pragma once
// Images: the game's one image store (an ImageManager) behind static functions. Init() loads the
// authored "ImageItemList" asset, or starts empty when there is none.
//
// The store is process-wide: it holds content (the authored image list), which outlives worlds
// like the asset records do. Only the listeners of OnImagesLoaded belong to a World (the current
// one's, a service, see engine/core/Services.h).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "shell/images/ImageManager.h"

class Images {
public:
    Images() = delete;

    // Loads the list; raises OnImagesLoaded() when `inform` is set. A list that is present but
    // cannot be read is reported and the store starts empty.
    static void Init(bool inform = false);
    static engine::Event<>& OnImagesLoaded() { return engine::CurrentService<Hub>().OnImagesLoaded; }

    static std::optional<std::string> GetImage(const std::string& id, bool thumbnail = false) {
        return manager_.GetImage(id, thumbnail);
    }
    static std::vector<std::string> GetImages(const std::string& id) { return manager_.GetImages(id); }
    static bool AddImageItem(const ImageItem& item) { return manager_.AddImageItem(item); }
    static void AddOrReplaceItem(const ImageItem& item) { manager_.AddOrReplaceItem(item); }
    static bool RemoveImageItem(const std::string& id) { return manager_.RemoveImageItem(id); }
    static bool ReplaceImage(const std::string& id, const std::string& picture) {
        return manager_.ReplaceImage(id, picture);
    }
    static ImageManager& Manager() { return manager_; }

private:
    static inline ImageManager manager_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> OnImagesLoaded;
    };
};
