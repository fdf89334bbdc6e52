/*
 * Resolves what each renderer draws, and keeps the set of enabled renderers. Mesh and material are
 * worked out lazily: a getter compares the authored fields with those it last used and does new
 * work only when they differ. Meshes come from MeshLibrary, while materials are shared through a
 * table of weak references keyed by the authored look. A mesh set by code, an explicit shared
 * material and a renderer's own material each take precedence over the authored values.
 */
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"

namespace engine {
namespace {
ComponentSet<MeshRenderer>& Enabled() {
    static ComponentSet<MeshRenderer> set;
    return set;
}

// Shared materials by look. Weak: a look nobody uses any more is freed.
std::map<std::string, std::weak_ptr<Material>>& SharedMaterials() {
    static std::map<std::string, std::weak_ptr<Material>> m;
    return m;
}

// Four decimals decide what counts as the same look here: smoothness 0.60001 and 0.6 give one key
// and share a material. A new field in Look must be added to this text too, or renderers that
// differ only in it would share.
std::string LookKey(const glm::vec4& c, const glm::vec4& e, const glm::vec4& l, float ev, float s,
                    const std::string& tex, const glm::vec2& ts) {
    return fmt::format(
        "{:.4f},{:.4f},{:.4f},{:.4f}|{:.4f},{:.4f},{:.4f},{:.4f}|{:.4f},{:.4f},{:.4f}|{:.4f}|{:.4f}|{}|{:.4f},{:.4f}",
        c.r, c.g, c.b, c.a, e.r, e.g, e.b, e.a, l.r, l.g, l.b, ev, s, tex, ts.x, ts.y);
}
}  // namespace

ZEN_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f("mesh", &MeshRenderer::mesh);
    f("size", &MeshRenderer::size);
    f("lanes", &MeshRenderer::lanes);
    f("count", &MeshRenderer::count);
    f("seed", &MeshRenderer::seed);
    f("stopLine", &MeshRenderer::stopLine);
    f("stopLineBack", &MeshRenderer::stopLineBack);
    f("zebra", &MeshRenderer::zebra);
    f("color", &MeshRenderer::color);
    f("emissionColor", &MeshRenderer::emissionColor);
    f("emissionValue", &MeshRenderer::emissionValue);
    f("lampEmission", &MeshRenderer::lampEmission);
    f("smoothness", &MeshRenderer::smoothness);
    f("texture", &MeshRenderer::texture);
    f("textureScale", &MeshRenderer::textureScale);
}

const ComponentSet<MeshRenderer>& MeshRenderer::enabledRenderers() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    Enabled().Add(this);
}
void MeshRenderer::OnDisable() {
    Enabled().Remove(this);
}

MeshParams MeshRenderer::Params() const {
    MeshParams p;
    p.size = size;
    p.lanes = lanes;
    p.count = count;
    p.seed = seed;
    p.stopLine = stopLine;
    p.stopLineBack = stopLineBack;
    p.zebra = zebra;
    return p;
}

const std::shared_ptr<Mesh>& MeshRenderer::sharedMesh() {
    if (codeMesh_) return codeMesh_;
    const MeshParams p = Params();
    // A failed lookup also counts as built, so an unknown name is not looked up again on every
    // call.
    if (built_ && builtName_ == mesh && builtParams_ == p) return mesh_;
    // Must be read before builtName_ is overwritten below. It keeps a renderer with an unknown
    // name from logging again when only its size or another parameter changes.
    const bool reportedBefore = built_ && builtName_ == mesh && !mesh_;
    built_ = true;
    builtName_ = mesh;
    builtParams_ = p;
    mesh_ = mesh.empty() ? nullptr : MeshLibrary::Get(mesh, p);
    if (!mesh_ && !mesh.empty() && !reportedBefore) {
        std::string known;
        for (const auto& n : MeshLibrary::Names()) known += (known.empty() ? "" : ", ") + n;
        Log::Error("MeshRenderer on '{}': unknown mesh '{}' (known meshes: {})", gameObject().name(), mesh,
                   known);
    }
    return mesh_;
}

// The named mesh's build state is left alone, so SetMesh(nullptr) can return to it without another
// lookup.
void MeshRenderer::SetMesh(std::shared_ptr<Mesh> m) {
    codeMesh_ = std::move(m);
}

MeshRenderer::Look MeshRenderer::CurrentLook() const {
    return Look{color, emissionColor, lampEmission, emissionValue, smoothness, texture, textureScale};
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() {
    if (explicitShared_ && shared_) return shared_;
    const Look look = CurrentLook();
    // This exact comparison spares the formatting of a key on each call; the key is needed only
    // after a field has changed.
    if (shared_ && look == sharedLook_) return shared_;
    sharedLook_ = look;
    const std::string key = LookKey(look.color, look.emissionColor, look.lampEmission, look.emissionValue, look.smoothness,
                                    look.texture, look.textureScale);
    auto& cache = SharedMaterials();
    if (auto it = cache.find(key); it != cache.end()) {
        // lock() gives null once the last renderer using this look has let go; a new material is
        // then made and replaces the expired entry.
        if (auto m = it->second.lock()) {
            shared_ = m;
            return shared_;
        }
    }
    auto m = std::make_shared<Material>();
    m->SetColor("_Color", look.color);
    m->SetColor("_EmissionColor", look.emissionColor);
    m->SetFloat("_EmissionValue", look.emissionValue);
    m->SetColor("_LampEmission", look.lampEmission);
    m->SetFloat("_Smoothness", look.smoothness);
    m->SetTextureScaleOffset({look.textureScale.x, look.textureScale.y, 0.0f, 0.0f});
    if (!look.texture.empty()) m->SetMainTexture(Texture::Load(look.texture));
    // Only a weak reference is stored, so shared_ in the renderers is what keeps the material
    // alive.
    cache[key] = m;
    shared_ = m;
    return shared_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    // Passing null returns to the authored look: with shared_ empty, the next sharedMaterial()
    // call cannot stop at its early returns.
    explicitShared_ = m != nullptr;
    shared_ = std::move(m);
}

Material& MeshRenderer::material() {
    // The copy is taken once, from whatever is shared at that moment; a later SetSharedMaterial()
    // does not alter it.
    if (!ownMaterial_) ownMaterial_ = sharedMaterial()->Clone();
    return *ownMaterial_;
}

const std::shared_ptr<Material>& MeshRenderer::drawMaterial() {
    return ownMaterial_ ? ownMaterial_ : sharedMaterial();
}

}  // namespace engine
