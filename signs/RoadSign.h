#pragma once
// RoadSign: a roadside sign for the levels: a grey post with the plate of any sign id on top,
// the plate's face drawn from the sign's vector picture into a texture when the sign starts (a
// sign always looks as it does in the road-sign study). The plate faces the object's +Z (turn the
// object to face the traffic it is meant for); its outline follows the sign's frame (disc,
// triangle, octagon or box). An unknown id is logged and leaves a blank grey plate.
//
// `number` and `arrow` draw a variant of the sign's picture (SignVariant): the speed-limit sign
// with the stretch's own limit, the direction sign with the way the road goes.
//
// The plate's texture is painted on its first upload, so a run that draws nothing (headless) never
// paints one; signs showing the same picture at the same size share one texture, mipmapped (the
// face stays steady when small and far away).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Signs {

class RoadSign : public engine::Component {
public:
    std::string sign;            // a SignData asset id
    float plateSize = 0.75f;     ///< m, the plate's width; must be > 0
    float plateHeight = 2.2f;    ///< m, from the ground to the plate's centre
    int texturePixels = 256;     ///< the plate texture's width, 32..1024
    int number = 0;              ///< the number the picture shows instead of its own (0: as drawn)
    std::string arrow;           ///< "", "ahead", "left", "right": the direction arrow's way

    void Start() override;
    // Builds (again) the post and plate children.
    void Build();
    // Whether the plate's face has the sign's texture.
    bool textured() const { return textured_; }

    static void Describe(engine::Fields<RoadSign>& f);

private:
    bool textured_ = false;
};

}  // namespace Signs
