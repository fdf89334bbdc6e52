#pragma once
// Content: scenes and prefabs as JSON files under the content root.
//
//   content/build.json            {"scenes": ["Splash_template", ...]}  (build indices)
//   content/scenes/<Name>.json     {"name": "<Name>", "objects": [ <object>, ... ]}
//   content/prefabs/<Name>.json    {"name": "<Name>", "root": <object>}
//   content/assets/<id>.json       {"type": "<AssetType>", ...}           (see Assets.h)
//
// <object>: {"id": "car", "name": "Car", "tag": "Player", "layer": 0, "active": true,
//            "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//            "components": [{"type": "CarController", "id": "car.ctrl", "enabled": true, ...fields}],
//            "children": [ <object>, ... ]}
//   or a prefab instance: {"prefab": "Santro", "id": "player", "position": [...], ...
//            "overrides": {"<inner id>": {"<ComponentType>": {...fields}}}}
// Ids are unique within a file; references are ids (see Reflection.h). Inside a prefab
// instance, inner ids are reachable from the scene as "<instance id>/<inner id>".
//
// Loading never crashes on bad content: every problem is reported with the file, the object and
// the field, and the rest of the file still loads.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/World.h"

namespace engine {

class Content {
public:
    // Scenes built by code instead of a file (generated test scenes, tools).
    using CodeScene = std::function<bool(World&, Scene&, LoadContext&)>;
    static void RegisterCodeScene(const std::string& name, CodeScene build);

    // Points the world at the content root: build list from build.json, scene builder.
    static bool Install(World& world, const std::string& contentRoot);

    static bool BuildScene(const std::string& name, World& world, Scene& scene, LoadContext& ctx);
    // Builds a prefab's objects at once (Awake/OnEnable run before it returns).
    static GameObject* Instantiate(const std::string& prefab, const glm::vec3& position = {},
                                   const glm::quat& rotation = {1, 0, 0, 0}, Transform* parent = nullptr);
    // Builds objects from an in-memory object list (tests and tools).
    static bool BuildObjects(const Json& objects, World& world, Scene& scene, LoadContext& ctx);

    // Checks every scene, prefab and asset under `contentRoot`; returns the problems found
    // (empty when all is well). Extra checks can be added by game modules.
    using Check = std::function<void(const std::string& contentRoot, std::vector<std::string>& problems)>;
    static void AddValidationCheck(Check check);
    static std::vector<std::string> Validate(const std::string& contentRoot);
};

}  // namespace engine
