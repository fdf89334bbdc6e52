/*
 * Publishes an image entry's fields to reflection under these exact keys, "identifer" included.
 */
#include "shell/images/ImageItem.h"

#include "engine/core/Reflection.h"

void ImageItem::Describe(engine::Fields<ImageItem>& f) {
    f("identifer", &ImageItem::identifer);
    f("sprites", &ImageItem::sprites);
    f("thumbnail", &ImageItem::thumbnail);
}
