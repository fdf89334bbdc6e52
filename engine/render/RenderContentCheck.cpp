/*
 * Hooks a check into Content while static objects are initialised, then reports MeshRenderers in
 * the current world whose mesh name or texture path does not resolve. Each problem is appended to
 * the caller's list and opens with the object's path, so one run can report several.
 */
#include "engine/render/RenderContentCheck.h"

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
// Walks up the parents, putting each name in front, so Lamp under Pole reads "Pole/Lamp". The
// scene note is left out when the object has no scene.
std::string Where(const MeshRenderer& r) {
    const GameObject& g = r.gameObject();
    std::string path = g.name();
    for (const Transform* t = g.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    const Scene* s = g.scene();
    return "object '" + path + "'" + (s ? " (built into scene '" + s->name + "')" : "");
}

// Validation runs its scratch world while the checks run: it is the current world then.
const bool kRegistered = [] {
    Content::AddValidationCheck([](const std::string& root, std::vector<std::string>& problems) {
        if (const World* w = World::Current()) RenderContentCheck::CheckWorld(*w, root, problems);
    });
    return true;
}();
}  // namespace

void RenderContentCheck::CheckWorld(const World& world, const std::string& contentRoot,
                                    std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>(true)) {
        if (!r->mesh.empty() && !MeshLibrary::Has(r->mesh))
            problems.push_back(Where(*r) + ": MeshRenderer names the unknown mesh '" + r->mesh + "'");
        if (r->texture.empty()) continue;
        const fs::path p(r->texture);
        bool escapes = p.is_absolute();
        // One ".." part is enough to refuse the path, even in "a/../b.png", which would end up
        // inside the folder.
        for (const auto& part : p)
            if (part == "..") escapes = true;
        // With an error_code the file test returns false instead of throwing, so a failed lookup
        // is reported as a missing file.
        std::error_code ec;
        if (escapes) {
            problems.push_back(Where(*r) + ": texture '" + r->texture +
                               "' must be a path inside the content folder");
        } else if (!fs::is_regular_file(fs::path(contentRoot) / p, ec)) {
            problems.push_back(Where(*r) + ": texture '" + r->texture + "' does not exist in " + contentRoot);
        }
    }
}

}  // namespace engine
