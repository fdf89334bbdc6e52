#pragma once
// Material: how a surface is shaded — base colour, texture, emission, highlight — with the
// property names the game uses:
//   colours  "_Color" / "_BaseColor" (the same base colour), "_EmissionColor"
//            "_LampEmission" (emitted on top while the scene's lamps are lit, see RenderSettings)
//   floats   "_EmissionValue" (emission strength, default 1), "_Smoothness" / "_Glossiness" (0..1)
// Emitted light = "_EmissionColor" × "_EmissionValue", plus "_LampEmission" while the lamps are lit (night)
// (a street lamp's head, a car's headlamps and tail lamps glow then without any script). A base colour with alpha below 1 is
// drawn blended, after the opaque surfaces.
//
// Materials are shared by default (every renderer authored alike draws with one material, so
// they batch). MeshRenderer::material() gives a renderer its own copy on first use, so a change
// to one car's lamp never lights every car. Other property names are kept (a script may read
// back what it wrote) but do not change the picture.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    Material();
    // An independent copy (a material instance).
    std::shared_ptr<Material> Clone() const;

    void SetColor(std::string_view name, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view name) const;  // unknown names read as black
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // unknown names read as 0
    bool HasProperty(std::string_view name) const;

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& c) { SetColor("_Color", c); }
    const glm::vec4& emissionColor() const { return emissionColor_; }
    float emissionValue() const { return emissionValue_; }
    float smoothness() const { return smoothness_; }
    glm::vec3 emission() const { return glm::vec3(emissionColor_) * emissionValue_; }
    const glm::vec4& lampEmission() const { return lampEmission_; }
    bool transparent() const { return color_.a < 0.999f; }

    const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    // UV scale (xy) and offset (zw) of the main texture.
    const glm::vec4& textureScaleOffset() const { return textureScaleOffset_; }
    void SetTextureScaleOffset(const glm::vec4& st) { textureScaleOffset_ = st; }

    // Unique per material object (sort key for batching).
    std::uint64_t id() const { return id_; }

private:
    glm::vec4 color_{1.0f};
    glm::vec4 emissionColor_{0.0f, 0.0f, 0.0f, 1.0f};
    float emissionValue_ = 1.0f;
    glm::vec4 lampEmission_{0.0f, 0.0f, 0.0f, 1.0f};
    float smoothness_ = 0.0f;
    glm::vec4 textureScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
    std::shared_ptr<Texture> texture_;
    std::map<std::string, glm::vec4, std::less<>> otherColors_;
    std::map<std::string, float, std::less<>> otherFloats_;
    std::uint64_t id_;
};

}  // namespace engine
