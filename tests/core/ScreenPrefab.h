#pragma once
// Helpers for the tests of the in-level screens as the game's content authors them: build a
// prefab of content/prefabs into a test world (failing the test on any content problem) and find
// its objects and components by name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace screentest {

// Builds one instance of `prefab` (e.g. "ui/PauseMenu") with the game's content as a new root
// object of the world's active scene, and returns it (null after a failed expectation).
inline engine::GameObject* BuildPrefab(engine::World& world, const std::string& prefab,
                                       const std::string& id) {
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    const std::vector<engine::GameObject*> before = world.RootObjects(world.activeScene());
    engine::LoadContext ctx("test scene");
    const engine::Json objects = engine::Json::array({{{"prefab", prefab}, {"id", id}}});
    // As a scene load builds: every object wired up before the first Awake.
    world.BeginBatch();
    EXPECT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx)) << prefab;
    world.EndBatch();
    EXPECT_TRUE(ctx.ok()) << prefab << ": " << (ctx.ok() ? std::string() : ctx.errors().front());
    for (engine::GameObject* root : world.RootObjects(world.activeScene()))
        if (std::find(before.begin(), before.end(), root) == before.end()) return root;
    ADD_FAILURE() << prefab << " built no object";
    return nullptr;
}

// The object at `path` ("Card/Ribbon") below `root`, active or not; fails the test when missing.
inline engine::GameObject* Child(const engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << root.name() << " has no " << path;
    return t ? &t->gameObject() : nullptr;
}

// The first object called `name` at any depth below `root`, or null.
inline engine::GameObject* Descendant(const engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* found = Descendant(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// The first object called `name` at any depth below `root`; a missing one fails the test (by an
// exception that the test framework reports, so a test never dereferences null).
inline engine::GameObject& Named(const engine::GameObject& root, const std::string& name) {
    engine::GameObject* found = Descendant(root, name);
    if (!found) throw std::runtime_error(root.name() + " has no object called " + name);
    return *found;
}

// The names of the direct children of `root` that carry a T (active or not).
template <typename T>
std::vector<std::string> ChildrenWith(const engine::GameObject& root) {
    std::vector<std::string> names;
    for (engine::Transform* child : root.transform().children())
        if (child->gameObject().GetComponent<T>()) names.push_back(child->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace screentest
