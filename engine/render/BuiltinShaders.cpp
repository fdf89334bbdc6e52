#include "engine/render/BuiltinShaders.h"

namespace engine {

const char* BuiltinShaders::StandardVertex() {
    return R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;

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
    gl_Position = uViewProjection * world;
}
)GLSL";
}

const char* BuiltinShaders::StandardFragment() {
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

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 texel = texture(uMainTexture, vUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw);
    vec3 tint = mix(vec3(1.0), uBaseColor.rgb, vColor.a);
    vec3 albedo = vColor.rgb * tint * texel.rgb;

    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + uLightColor * diffuse);

    vec3 toCamera = uCameraPosition - vWorldPosition;
    float distance = length(toCamera);
    if (uSmoothness > 0.0) {
        vec3 halfway = normalize(toLight + toCamera / max(distance, 0.0001));
        float power = mix(8.0, 96.0, uSmoothness);
        color += uLightColor * (uSmoothness * 0.6 * pow(max(dot(n, halfway), 0.0), power) * step(0.0, diffuse));
    }
    color += uEmission;

    float fog = uFogParams.z * clamp((distance - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
    fragColor = vec4(color, uBaseColor.a * texel.a);
}
)GLSL";
}

const char* BuiltinShaders::SkyVertex() {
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

const char* BuiltinShaders::SkyFragment() {
    return R"GLSL(
in vec3 vRay;

uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;

layout(location = 0) out vec4 fragColor;

void main() {
    vec3 direction = normalize(vRay);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(up))
                           : mix(uSkyHorizon, uSkyGround, min(-up * 4.0, 1.0));
    float sun = max(dot(direction, -uSunDirection), 0.0);
    float sun2 = sun * sun;
    float sun8 = sun2 * sun2 * sun2 * sun2;
    color += uSunColor * (0.12 * sun8 + 0.9 * step(0.9992, sun));
    fragColor = vec4(color, 1.0);
}
)GLSL";
}

}  // namespace engine
