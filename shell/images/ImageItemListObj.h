#pragma once
// ImageItemListObj: the authored image list (asset "ImageItemList", type "ImageItemListObj").
// The store indexes the entries of ImageItemList first and then DefaultItems, so an entry of
// the list takes precedence over a default with the same identifier.

#include <vector>

#include "engine/core/Assets.h"
#include "shell/images/ImageItem.h"

class ImageItemListObj : public engine::Asset {
public:
    std::vector<ImageItem> DefaultItems;
    std::vector<ImageItem> ImageItemList;

    static constexpr const char* kAssetId = "ImageItemList";

    static void Describe(engine::Fields<ImageItemListObj>& f);
};
