/*
 * Refills the process-wide image store from the authored list file and, on request, tells the
 * current World's listeners. The store is cleared first, so calling Init again drops items added
 * or replaced since.
 */
#include "shell/images/Images.h"

#include <filesystem>

#include "engine/core/Log.h"

void Images::Init(bool inform) {
    manager_.Clear();
    const std::string id = ImageItemListObj::kAssetId;
    const std::filesystem::path file =
        std::filesystem::path(engine::AssetDatabase::ContentRoot()) / "assets" / (id + ".json");
    std::error_code ec;
    // No authored list is a normal set-up: the store simply starts empty.
    if (std::filesystem::exists(file, ec)) {
        engine::LoadContext ctx(file.string());
        auto list = engine::AssetDatabase::Load<ImageItemListObj>(id, &ctx);
        for (const std::string& e : ctx.errors()) engine::Log::Error("Images: {}", e);
        if (list) {
            manager_.Load(*list);
        } else {
            engine::Log::Error("Images: the image list '{}' could not be read; starting with no images", id);
        }
    }
    // Raised after an empty or failed load too, so listeners cannot assume that pictures exist.
    if (inform) OnImagesLoaded().Raise();
}
