/*
 * Turns an asset id into a shared object by reading its JSON file, creating the registered type
 * named in it and applying the fields. One process-wide Db holds the type table, the cache of
 * loaded assets and the content root. A type has to be registered before an asset of that type is
 * loaded, and the root decides which files the ids stand for.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct Db {
    std::map<std::string, AssetDatabase::TypeEntry> types;
    std::map<std::string, std::shared_ptr<Asset>> loaded;
    std::string root;
};
Db& db() {
    // Built on first use, so registrars that run during static initialisation find it ready
    // whatever the order of the source files.
    static Db d;
    return d;
}

// Asset ids are relative paths below assets/; anything that could step outside is refused.
bool SafeId(const std::string& id) {
    if (id.empty() || id.front() == '/' || id.find('\\') != std::string::npos) return false;
    // Compared part by part: "rules/../x" is refused, while a name that merely contains dots, such
    // as "a..b", passes.
    for (const auto& part : fs::path(id)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}
}  // namespace

void AssetDatabase::RegisterType(TypeEntry e) {
    std::string n = e.name;
    db().types[n] = std::move(e);
}

const AssetDatabase::TypeEntry* AssetDatabase::FindType(const std::string& name) {
    auto it = db().types.find(name);
    return it == db().types.end() ? nullptr : &it->second;
}

void AssetDatabase::SetContentRoot(std::string dir) {
    // Cached ids belong to the old root, so a change of root drops them; setting the same root
    // again keeps them. Objects still held through an AssetRef live on.
    if (dir != db().root) db().loaded.clear();
    db().root = std::move(dir);
}
const std::string& AssetDatabase::ContentRoot() { return db().root; }

void AssetDatabase::Clear() { db().loaded.clear(); }

std::shared_ptr<Asset> AssetDatabase::Load(const std::string& id, LoadContext* outer) {
    auto& d = db();
    if (auto it = d.loaded.find(id); it != d.loaded.end()) return it->second;
    auto fail = [&](const std::string& msg) -> std::shared_ptr<Asset> {
        if (outer)
            outer->Error(msg);
        else
            Log::Error("{}", msg);
        return nullptr;
    };
    if (!SafeId(id)) return fail("asset id '" + id + "' is not a plain relative id");
    const fs::path file = fs::path(d.root) / "assets" / (id + ".json");
    LoadContext ctx(file.string());
    Json j;
    std::string error;
    std::vector<std::string> warnings;
    const bool read = ReadJsonFile(file.string(), "asset '" + id + "' (" + file.string() + ")", j, error, &warnings);
    // Warnings are passed on before the result is checked, so they are reported even when the read
    // fails.
    for (const std::string& w : warnings) {
        if (outer)
            outer->Warning(w);
        else
            Log::Warning("{}", w);
    }
    if (!read) return fail(error);
    if (!j.is_object()) return fail("asset '" + id + "' is not a JSON object");
    if (!j.contains("type") || !j["type"].is_string()) return fail("asset '" + id + "' has no \"type\"");
    const TypeEntry* type = FindType(j["type"].get<std::string>());
    if (!type) return fail("asset '" + id + "': unknown asset type '" + j["type"].get<std::string>() + "'");
    auto asset = type->create();
    asset->assetId_ = id;
    // Registered before its fields are read, so assets may refer to each other in cycles.
    d.loaded[id] = asset;
    try {
        // A field of the wrong kind is reported but does not undo the load: the asset stays cached
        // and is returned with whatever was applied before the exception.
        type->apply(*asset, j, ctx);
    } catch (const Json::exception& e) {
        ctx.Error(std::string("unexpected value: ") + e.what());
    }
    ctx.RunDeferred();
    // ctx is local to this file, so its errors are copied to the caller's context or, without one,
    // to the log. A later Load of the same id returns from the cache and does not repeat them.
    for (auto& e : ctx.errors()) {
        if (outer)
            outer->Error(e);
        else
            Log::Error("{}", e);
    }
    return asset;
}

void AssetDatabase::ReportWrongType(const std::string& id, const std::string& wanted, LoadContext* ctx) {
    const std::string msg = "asset '" + id + "' is not a " + wanted;
    if (ctx)
        ctx->Error(msg);
    else
        Log::Error("{}", msg);
}

std::vector<std::string> AssetDatabase::AllIds() {
    std::vector<std::string> ids;
    const fs::path base = fs::path(db().root) / "assets";
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return ids;
    for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file() && it->path().extension() == ".json") {
            // Makes the id from the path: assets/rules/Speed40.json becomes "rules/Speed40", with
            // forward slashes on any platform.
            fs::path rel = fs::relative(it->path(), base);
            rel.replace_extension();
            ids.push_back(rel.generic_string());
        }
    }
    // Directory order is unspecified, so sorting gives a repeatable list.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace engine
