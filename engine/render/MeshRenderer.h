#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform.
//
// Content names a procedural mesh and its parameters, and the material's authored values:
//   {"type": "MeshRenderer", "mesh": "sedan", "size": [1.75, 1.45, 4.5], "color": [0.8, 0.1, 0.1, 1],
//    "smoothness": 0.6}
// Renderers authored alike share one material (and batch together). material() gives this
// renderer its own copy the first time it is called, so scripts can change one object's colour
// or emission ("_EmissionValue") without touching the others; after that the authored colour
// fields no longer apply to it.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class MeshRenderer : public Component {
public:
    // Mesh (see MeshLibrary for the names and what each parameter means).
    std::string mesh;
    glm::vec3 size{0.0f};
    int lanes = 0;
    int count = 0;
    int seed = 0;
    bool stopLine = false;
    bool stopLineBack = false;
    bool zebra = false;
    // Material.
    glm::vec4 color{1.0f};
    glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    float emissionValue = 1.0f;
    glm::vec4 lampEmission{0.0f, 0.0f, 0.0f, 1.0f};  // glow while the scene's lamps are lit
    float smoothness = 0.0f;
    std::string texture;  // image path under the content folder
    glm::vec2 textureScale{1.0f, 1.0f};

    static void Describe(Fields<MeshRenderer>& f);

    void OnEnable() override;
    void OnDisable() override;

    // The mesh drawn (built from `mesh` and the parameters when they change); nullptr when the
    // name is unknown (reported once).
    const std::shared_ptr<Mesh>& sharedMesh();
    // A mesh made by code; it replaces the named one until SetMesh(nullptr).
    void SetMesh(std::shared_ptr<Mesh> m);

    // The material shared with renderers authored alike (or set with SetSharedMaterial).
    const std::shared_ptr<Material>& sharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material, copied from the shared one on first use.
    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // What the renderer draws with: the own material when there is one, else the shared one.
    const std::shared_ptr<Material>& drawMaterial();

    static const ComponentSet<MeshRenderer>& enabledRenderers();

private:
    // The authored material values a shared material was made from.
    struct Look {
        glm::vec4 color, emissionColor, lampEmission;
        float emissionValue, smoothness;
        std::string texture;
        glm::vec2 textureScale;
        friend bool operator==(const Look&, const Look&) = default;
    };
    MeshParams Params() const;
    Look CurrentLook() const;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> codeMesh_;
    std::string builtName_;
    MeshParams builtParams_;
    bool built_ = false;
    std::shared_ptr<Material> shared_;
    Look sharedLook_{};
    bool explicitShared_ = false;
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace engine
