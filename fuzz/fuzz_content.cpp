// Content objects: a scene's object list, a prefab root, and an asset record, built into a
// scratch world with every component type of the game.
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/JsonRead.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    nlohmann::json doc;
    std::string error;
    if (!engine::ParseJson(fuzz::Text(data, size), "fuzz", doc, error)) return 0;
    {
        engine::World world;
        world.SetLifecycleSuppressed(true);
        engine::LoadContext ctx("scenes/Fuzz.json");
        world.BeginBatch();
        if (doc.is_object() && doc.contains("objects"))
            engine::Content::BuildObjects(doc["objects"], world, world.activeScene(), ctx);
        else if (doc.is_object() && doc.contains("root"))
            engine::Content::BuildObjects(nlohmann::json::array({doc["root"]}), world, world.activeScene(), ctx);
        else
            engine::Content::BuildObjects(doc, world, world.activeScene(), ctx);
        world.EndBatch();
    }
    if (doc.is_object() && doc.contains("type")) {
        // An asset record goes through the asset database from a file, as the game reads it.
        engine::AssetDatabase::SetContentRoot(fuzz::ScratchDir() + "/content");
        fuzz::WriteScratch("content/assets/Fuzz.json", fuzz::Text(data, size));
        engine::LoadContext ctx("assets/Fuzz.json");
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::Load("Fuzz", &ctx);
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    }
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(content, Run);
