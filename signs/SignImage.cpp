/*
 * Keeps an Image's sprite in step with a picture id and the pixels it covers. Refresh() runs every
 * frame and returns early unless the id or the pixel box differs from what it last recorded.
 */
#include "signs/SignImage.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "signs/SignArt.h"
#include "signs/VectorPicture.h"

namespace Signs {

engine::ui::Image* SignImage::Target() {
    if (!image) image = GetComponent<engine::ui::Image>();
    return image.Get();
}

void SignImage::Awake() {
    Target();
}

void SignImage::Start() {
    Refresh();
}

void SignImage::SetPicture(const std::string& pictureId) {
    picture = pictureId;
    Refresh();
}

void SignImage::Refresh() {
    engine::ui::Image* img = Target();
    if (!img) return;
    if (picture.empty()) {
        if (img->enabled()) img->SetEnabled(false);
        // Forgetting the id makes the same picture draw again if it is set later.
        drawnPicture_.clear();
        drawn_ = glm::ivec2(0);
        return;
    }
    if (failed_ && picture == drawnPicture_) return;  // reported once; nothing to draw
    const glm::vec2 size = img->rectTransform().size() * img->pixelScale();
    const glm::ivec2 box(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    // Nothing is recorded for a rect without area, so the next frame tries again.
    if (box.x <= 0 || box.y <= 0) return;
    if (picture == drawnPicture_ && box == box_) return;
    const VectorPicture* pic = SignArt::Find(picture);
    // Recorded before the lookup result is checked, so an unknown id is not looked up again until
    // the id changes.
    drawnPicture_ = picture;
    box_ = box;
    failed_ = pic == nullptr;
    if (failed_) {
        img->SetEnabled(false);
        return;
    }
    const glm::ivec2 px = SignArt::Fit(*pic, box);
    img->sprite = SignArt::Sprite(picture, px);
    img->preserveAspect = true;
    if (!img->enabled()) img->SetEnabled(true);
    drawn_ = px;
}

void SignImage::Describe(engine::Fields<SignImage>& f) {
    f("picture", &SignImage::picture);
    f("image", &SignImage::image);
}

ZEN_COMPONENT(SignImage);

}  // namespace Signs
