#pragma once
// The renderer's GLSL bodies (no "#version" line: Shader adds the one for the live context).

namespace engine {

class BuiltinShaders {
public:
    // Lit surfaces: vertex colour × paint-masked base colour × texture, one directional light
    // with its shadow map, up to four local lights, hemisphere ambient, optional highlight,
    // emission, linear distance fog. The shadow look-up and the light loop are compiled in only
    // with USE_SHADOWS and USE_LIGHTS defined: a software GPU runs both sides of a branch, so a
    // draw that needs neither uses the variant without them.
    static const char* StandardVertex();
    static const char* StandardFragment();
    // Depth only, from the sun: the shadow map's casters.
    static const char* ShadowVertex();
    static const char* ShadowFragment();
    // Full-screen gradient sky on the far plane (sun disc and glow, drifting clouds, stars at
    // night, with USE_STARS), drawn after the opaque surfaces so that only the pixels they left
    // open are shaded.
    static const char* SkyVertex();
    static const char* SkyFragment();
};

}  // namespace engine
