/*
 * Holds the GLSL sources for lit surfaces, the sun's depth map and the sky as string constants.
 * Each vertex source is paired with the fragment source of the same prefix, and their out and in
 * variables must agree in name and type. No string contains a #version line or defines the USE_
 * switches it tests, so both must be put in front before compiling. A switch such as USE_SHADOWS
 * has to be set alike for both standard stages, since it adds a variable passed between them.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {

// Moves vertices to world space, where the fragment stage does its lighting. Normals have their
// own matrix because uModel would tilt them under uneven scaling.
const char* BuiltinShaders::StandardVertex() {
    // The shadow coordinate is used without dividing by w, so uShadowMatrix must be affine, as
    // with an orthographic sun projection. The offset is applied in world units, before that
    // matrix.
    return R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
#ifdef USE_SHADOWS
// The sun's shadow map: world to shadow-map coordinates (0..1 and depth), and how far along its
// normal a surface point is moved before the look-up (no self-shadowing stripes).
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadowCoord;
#endif

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
#ifdef USE_SHADOWS
    vec3 offset = normalize(vNormal) * uShadowNormalOffset;
    vShadowCoord = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)GLSL";
}

// Vertex alpha is not opacity but the share of base colour taken: 0 keeps the vertex colour, 1
// multiplies it fully by uBaseColor. Opacity comes from the base colour and texture. Shadow
// reduces only the sun's diffuse light and highlight, so ambient and local lights still reach
// shaded places. Points outside the shadow map count as lit; with a fade distance of 100 the
// shadow weakens from 80 and is gone at 100.
const char* BuiltinShaders::StandardFragment() {
    // A local light fades to exactly zero at its range: at distance 5 with range 10 the falloff is
    // 1 - 25 / 100 = 0.75, squared to 0.5625. The cone test compares with -1.5 because a real
    // cosine is not below -1, which leaves -2 free as the marker. The max() calls keep divisions
    // and the inverse root finite when a light or the camera touches the surface, or when fog
    // start and end coincide.
    return R"GLSL(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform sampler2D uMainTexture;
uniform vec4 uTextureScaleOffset;

uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogParams;

#ifdef USE_LIGHTS
// Up to four local lights for this draw: position and range, colour (premultiplied by its
// intensity) and the spot cone's outer cosine (-2: shines every way), direction and the
// cone's inner cosine.
uniform int uLightCount;
uniform vec4 uLightPositionRange[4];
uniform vec4 uLightColorCone[4];
uniform vec4 uLightDirectionCone[4];
#endif

#ifdef USE_SHADOWS
// Sun shadow: x strength, y one texel in map units, z 1 for four look-ups (else one), w the
// view distance where the shadow has faded out.
in vec3 vShadowCoord;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uShadowParams;

float SunShadow(float distance) {
    vec3 c = vShadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float lit;
    if (uShadowParams.z > 0.5) {
        // Four bilinear comparisons, half a texel apart: a soft edge for the high setting.
        float t = uShadowParams.y * 0.5;
        lit = 0.25 * (texture(uShadowMap, vec3(c.xy + vec2(-t, -t), c.z)) +
                      texture(uShadowMap, vec3(c.xy + vec2(t, -t), c.z)) +
                      texture(uShadowMap, vec3(c.xy + vec2(-t, t), c.z)) +
                      texture(uShadowMap, vec3(c.xy + vec2(t, t), c.z)));
    } else {
        lit = texture(uShadowMap, c);
    }
    float fade = clamp((distance - uShadowParams.w * 0.8) / (uShadowParams.w * 0.2), 0.0, 1.0);
    return mix(1.0 - uShadowParams.x * (1.0 - lit), 1.0, fade);
}
#endif

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 texel = texture(uMainTexture, vUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw);
    vec3 tint = mix(vec3(1.0), uBaseColor.rgb, vColor.a);
    vec3 albedo = vColor.rgb * tint * texel.rgb;

    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float distance = length(toCamera);
    float diffuse = max(dot(n, toLight), 0.0);
#ifdef USE_SHADOWS
    float sun = SunShadow(distance);
#else
    float sun = 1.0;
#endif
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * (diffuse * sun);
#ifdef USE_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 d = uLightPositionRange[i].xyz - vWorldPosition;
        float r = uLightPositionRange[i].w;
        float d2 = dot(d, d);
        float falloff = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
        if (falloff <= 0.0) continue;
        vec3 l = d * inversesqrt(max(d2, 0.0001));
        float cone = 1.0;
        if (uLightColorCone[i].w > -1.5)
            cone = smoothstep(uLightColorCone[i].w, uLightDirectionCone[i].w, dot(-l, uLightDirectionCone[i].xyz));
        // Half-Lambert wrap: a lamp above the road still lights kerbs and car sides a little.
        float wrap = clamp(dot(n, l) * 0.75 + 0.25, 0.0, 1.0);
        light += uLightColorCone[i].rgb * (falloff * falloff * cone * wrap);
    }
#endif
    vec3 color = albedo * light;

    if (uSmoothness > 0.0) {
        vec3 halfway = normalize(toLight + toCamera / max(distance, 0.0001));
        float power = mix(8.0, 96.0, uSmoothness);
        color += uLightColor * (sun * uSmoothness * 0.6 * pow(max(dot(n, halfway), 0.0), power) * step(0.0, diffuse));
    }
    color += uEmission;

    float fog = uFogParams.z * clamp((distance - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
    fragColor = vec4(color, uBaseColor.a * texel.a);
}
)GLSL";
}

// Reads only the position, at the same location 0 as the standard vertex stage, so the same vertex
// layout serves both. The brackets make this two matrix-vector products instead of a full matrix
// product per vertex.
const char* BuiltinShaders::ShadowVertex() {
    return R"GLSL(
layout(location = 0) in vec3 aPosition;

uniform mat4 uModel;
uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)GLSL";
}

// The depth comes from the rasterised position without any code here. No texture is read and
// nothing is discarded, so a partly transparent surface casts a solid shadow.
const char* BuiltinShaders::ShadowFragment() {
    return R"GLSL(
// Depth only: the map has no colour to write.
void main() {}
)GLSL";
}

// Needs a draw of three vertices and no attributes. Indices 0, 1 and 2 give the corners (-1, -1),
// (3, -1) and (-1, 3), whose triangle contains the whole screen.
const char* BuiltinShaders::SkyVertex() {
    // With z equal to w the depth is 1 after the division, so a depth test against a buffer
    // cleared to 1 must accept equal values, or the sky vanishes.
    return R"GLSL(
uniform mat4 uInverseViewProjection;
uniform vec3 uEyePosition;

out vec3 vRay;

void main() {
    // One triangle that covers the screen, from the vertex index alone, on the far plane.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    // The far-plane point in homogeneous form is linear across the screen, and so is
    // (point - eye * w): its direction is the view ray, so only the normalisation is per pixel.
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = far.xyz - uEyePosition * far.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)GLSL";
}

// Colours a view ray by its height: the square root leaves the horizon colour quickly going up,
// and below the horizon the ground colour is complete at -0.25. uSunDirection points away from the
// sun, hence the negation. The disc's edge runs from about 2.1 to 1.5 degrees off its centre. Sun
// light is held back until the clouds are mixed in, then zeroed, so it is covered by them and not
// added a second time.
const char* BuiltinShaders::SkyFragment() {
    // Noise weights add up to 1, keeping n within 0..1. With cover 0.5 clouds begin at n = 0.5 and
    // reach full density at 0.85, so more cover lowers the threshold. The constants added to up
    // keep the divisions finite at the horizon. A star's brightness uses a second hash, because
    // the first is above 0.9965 for each cell that passes and would make them all alike.
    return R"GLSL(
in vec3 vRay;

uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
// x cloud cover 0..1, y seconds (the clouds drift), z star brightness 0..1.
uniform vec3 uSkyParams;
uniform vec3 uCloudColor;

layout(location = 0) out vec4 fragColor;

// A cheap hash and value noise: multiplies only, no sin() (which a software GPU pays dearly for).
float Hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}

void main() {
    vec3 direction = normalize(vRay);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(up))
                           : mix(uSkyHorizon, uSkyGround, min(-up * 4.0, 1.0));
    float sun = max(dot(direction, -uSunDirection), 0.0);
    float sun2 = sun * sun;
    float sun8 = sun2 * sun2 * sun2 * sun2;
    // Glow around the sun, then the disc with a soft rim.
    vec3 sunLight = uSunColor * (0.12 * sun8 + 1.1 * smoothstep(0.99935, 0.99965, sun));
    float cover = uSkyParams.x;
    if (up > 0.0) {
#ifdef USE_STARS
        // Stars: a sparse few cells of a fine grid over the sky, clear of the horizon haze.
        vec2 cell = floor(direction.xz / (up + 0.6) * 160.0);
        float star = step(0.9965, Hash(cell)) * smoothstep(0.08, 0.35, up);
        color += vec3(star * uSkyParams.z * (0.5 + 0.5 * Hash(cell + 7.0)));
#endif
        if (cover > 0.0) {
            // Clouds on a flat layer overhead: three octaves of noise, thinned by the cover.
            vec2 p = direction.xz / (up + 0.12) * 1.6 + vec2(uSkyParams.y * 0.004, uSkyParams.y * 0.0015);
            float n = 0.55 * Noise(p) + 0.3 * Noise(p * 2.3 + 5.1) + 0.15 * Noise(p * 5.2 + 1.7);
            float density = smoothstep(1.0 - cover, 1.0 - cover + 0.35, n) * smoothstep(0.0, 0.18, up);
            vec3 cloud = mix(uSkyHorizon * 0.85, uCloudColor, 0.45 + 0.55 * n) + uSunColor * (0.35 * sun8);
            color = mix(color + sunLight, cloud, density * 0.92);
            sunLight = vec3(0.0);
        }
    }
    color += sunLight;
    fragColor = vec4(color, 1.0);
}
)GLSL";
}

}  // namespace engine
