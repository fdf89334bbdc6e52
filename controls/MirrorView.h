#pragma once
// MirrorView: the picture of a mirror camera on the driving screen. It shows the UI sprite its
// camera's CameraUpdateCall renders into, mirrored left to right as a mirror shows the road.
// The sprite is looked up again on every draw, so each new render shows as soon as it is made
// (the sprite is replaced under the same id).

#include <memory>
#include <string>

#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class MirrorView : public engine::ui::Graphic {
public:
    std::string sprite;  // SpriteRegistry id of the camera's picture
    bool mirrored = true;

    void Populate(engine::ui::UiMeshBuilder& mesh) override;

    static void Describe(engine::Fields<MirrorView>& f);

private:
    std::shared_ptr<const engine::ui::Sprite> shown_;  // kept alive until the next draw
};
