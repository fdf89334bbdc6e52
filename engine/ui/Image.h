#pragma once
// Image: a sprite (or, without one, a plain colour) over the rect.
//   Simple  the sprite stretched over the rect (or fitted, with preserveAspect);
//   Sliced  nine-slice: corners keep their size, edges and centre stretch (sprite border);
//   Filled  only part of it shows: fillAmount 0..1 of the width (from the left or right), of
//           the height (from the bottom or top), or of a full turn around the centre (Radial360,
//           starting at the bottom, right, top or left, clockwise or not).
// The whole rect takes pointer hits when raycastTarget is set, whatever the fill shows.
// In content the image type is the field "imageType" ("type" names the component).

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    std::string sprite;  // SpriteRegistry id; empty: plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    bool fillCenter = true;               // sliced: draw the middle
    float pixelsPerUnitMultiplier = 1.0f;  // sliced: larger makes the border thinner

    std::shared_ptr<const Sprite> activeSprite() const;
    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    void Populate(UiMeshBuilder& mesh) override;

    static void Describe(Fields<Image>& f);

private:
    void Sliced(UiMeshBuilder& mesh, const Rect& r, const Sprite& s, glm::vec4 c);
    void Filled(UiMeshBuilder& mesh, const Rect& r, glm::vec4 c, const UiTextureRef& tex);

    mutable std::shared_ptr<const Sprite> cached_;
    mutable std::uint64_t cachedGeneration_ = 0;
};

}  // namespace engine::ui
