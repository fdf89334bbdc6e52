#pragma once
// SignImage: shows a picture id (a sign or a road situation, see SignArt) on the Image of its
// object, drawn at exactly the pixels the image covers on screen: drawn when it starts and again
// whenever the rect's size or the canvas's scale changes, so the picture is sharp at every UI
// scale. The image keeps the picture's aspect. An empty id shows nothing (the image is turned
// off).

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"

namespace Signs {

class SignImage : public engine::Component {
public:
    std::string picture;
    engine::Ref<engine::ui::Image> image;  // the Image on this object when not set

    void SetPicture(const std::string& pictureId);
    // The pixel size the picture was last drawn at (0 before).
    glm::ivec2 drawnPixels() const { return drawn_; }
    // Draws now if the id, size or scale changed.
    void Refresh();

    void Awake() override;
    void Start() override;
    void LateUpdate() override { Refresh(); }

    static void Describe(engine::Fields<SignImage>& f);

private:
    engine::ui::Image* Target();
    glm::ivec2 drawn_{0};
    glm::ivec2 box_{0};  // the on-screen pixels the picture was fitted into
    std::string drawnPicture_;
    bool failed_ = false;
};

}  // namespace Signs
