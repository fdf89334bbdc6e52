/*
 * Registers the image list as an asset type and publishes its two lists to reflection.
 */
#include "shell/images/ImageItemListObj.h"

#include "engine/core/Reflection.h"

ZEN_ASSET(ImageItemListObj);

void ImageItemListObj::Describe(engine::Fields<ImageItemListObj>& f) {
    f("DefaultItems", &ImageItemListObj::DefaultItems);
    f("ImageItemList", &ImageItemListObj::ImageItemList);
}
