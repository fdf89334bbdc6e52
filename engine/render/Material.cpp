/*
 * Stores a surface's shading values behind string property names. Built-in names lead to fixed
 * fields, with two spellings each for base colour and smoothness; other names go to one map for
 * colours and one for floats. The setters, the getters and HasProperty each test the built-in
 * names themselves, so a new one must be added to all of them that apply.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}
bool IsBaseColor(std::string_view n) {
    return n == "_Color" || n == "_BaseColor";
}
bool IsSmoothness(std::string_view n) {
    return n == "_Smoothness" || n == "_Glossiness";
}
}  // namespace

Material::Material() : id_(NextId()) {}

// The assignment copies every field, id_ included, so the new object's own id is saved first and
// put back afterwards. The texture is a shared pointer: both materials refer to the same one.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    const std::uint64_t id = m->id_;
    *m = *this;
    m->id_ = id;
    return m;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    if (IsBaseColor(name)) {
        color_ = value;
    } else if (name == "_EmissionColor") {
        emissionColor_ = value;
    } else if (name == "_LampEmission") {
        lampEmission_ = value;
    } else if (auto it = otherColors_.find(name); it != otherColors_.end()) {
        it->second = value;
    } else {
        otherColors_.emplace(std::string(name), value);
    }
}

glm::vec4 Material::GetColor(std::string_view name) const {
    if (IsBaseColor(name)) return color_;
    if (name == "_EmissionColor") return emissionColor_;
    if (name == "_LampEmission") return lampEmission_;
    auto it = otherColors_.find(name);
    return it != otherColors_.end() ? it->second : glm::vec4(0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == "_EmissionValue") {
        emissionValue_ = value;
    } else if (IsSmoothness(name)) {
        // Kept within 0..1: 1.5 is stored as 1.
        smoothness_ = value < 0 ? 0 : (value > 1 ? 1 : value);
    } else if (auto it = otherFloats_.find(name); it != otherFloats_.end()) {
        it->second = value;
    } else {
        otherFloats_.emplace(std::string(name), value);
    }
}

float Material::GetFloat(std::string_view name) const {
    if (name == "_EmissionValue") return emissionValue_;
    if (IsSmoothness(name)) return smoothness_;
    auto it = otherFloats_.find(name);
    return it != otherFloats_.end() ? it->second : 0.0f;
}

// Built-in names count as present even if never set.
bool Material::HasProperty(std::string_view name) const {
    return IsBaseColor(name) || name == "_EmissionColor" || name == "_LampEmission" || name == "_EmissionValue" || IsSmoothness(name) ||
           otherColors_.count(name) || otherFloats_.count(name);
}

}  // namespace engine
