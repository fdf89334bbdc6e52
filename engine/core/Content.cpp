/*
 * Builds world objects from JSON scenes and prefabs, or from scenes registered as code, and checks
 * a whole content folder. Builder walks the entries recursively, creating objects, components and
 * nested prefabs, and notes problems in a LoadContext instead of stopping at the first one. After
 * building, each entry point calls RunDeferred, so that postponed work sees all the objects.
 * Install connects this to a World for the running game, while Validate goes through the same
 * building code in a scratch world and returns the problems as text.
 */
#include "engine/core/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::map<std::string, Content::CodeScene>& CodeScenes() {
    // A function-local static, so scenes can be registered from static initialisers in other
    // source files.
    static std::map<std::string, Content::CodeScene> m;
    return m;
}
std::vector<Content::Check>& Checks() {
    static std::vector<Content::Check> c;
    return c;
}

// Keys an object entry may have; others are reported as unknown, which catches misspellings.
// "comment" is accepted but read by no code here. The nullptr ends the list, so new keys go before
// it.
const char* kObjectKeys[] = {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
                             "components", "children", "prefab", "overrides", "comment", nullptr};

// Reads a JSON file through the one JSON reader: a missing file, a syntax error, a number out of
// range or nesting too deep is an error of `ctx`; a duplicate key is a warning.
bool ReadJsonFile(const fs::path& file, Json& out, LoadContext& ctx) {
    std::string error;
    std::vector<std::string> warnings;
    // The qualifier picks the shared reader; without it the name would find this local function
    // first. Warnings are forwarded whether or not the read succeeds.
    const bool ok = engine::ReadJsonFile(file.string(), "", out, error, &warnings);
    for (const std::string& w : warnings) ctx.Warning(w);
    if (!ok) ctx.Error(error);
    return ok;
}

// A JSON value of an unexpected kind deep inside a component's fields must not end the load:
// whatever a reader let through is reported where it happened.
template <class Fn>
void Guarded(LoadContext& ctx, Fn&& fn) {
    // Catches JSON exceptions only. Fields set before the throw keep their new values, and other
    // exceptions travel on to the caller.
    try {
        fn();
    } catch (const Json::exception& e) {
        ctx.Error(std::string("unexpected value: ") + e.what());
    }
}

// Names that could walk out of the content folder are refused.
bool SafeName(const std::string& n) {
    // Backslashes are refused because some platforms treat them as separators. "ui/Card" passes,
    // while "/ui/Card" and "ui/../Card" do not.
    if (n.empty() || n.front() == '/' || n.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(n))
        if (part == ".." || part == ".") return false;
    return true;
}

// Builds objects for one load. ids_ and anon_ last as long as the Builder, so duplicate ids are
// found across all top-level entries given to the same instance, and a new load needs a new one.
// It holds references, so the world, scene and context must outlive it.
class Builder {
public:
    Builder(World& w, Scene& s, LoadContext& ctx) : world_(w), scene_(s), ctx_(ctx) {}

    // Creates the object for one entry and then its subtree: own members first, then components,
    // then children, and "active" last. Returns null if the entry itself cannot be built; a bad
    // member or child is reported and the rest is still built.
    GameObject* Object(const Json& o, Transform* parent, int depth) {
        if (!o.is_object()) {
            ctx_.Error("an object entry must be a JSON object, found " + JsonTypeName(o));
            return nullptr;
        }
        // Top-level entries have depth 0, so depth 64 is still built and 65 is refused. Each
        // prefab step adds one too, which is what ends a prefab that includes itself.
        if (depth > 64) {
            ctx_.Error("objects nested too deeply (or a prefab includes itself)");
            return nullptr;
        }
        // A prefab entry creates no object of its own; the prefab's root takes its place.
        if (o.contains("prefab")) return PrefabInstance(o, parent, depth);

        // The name falls back to the id and then to a fixed word: {"id": "car"} yields an object
        // called "car".
        std::string name = Str(o, "name", Str(o, "id", "GameObject"));
        GameObject* g = world_.CreateObject(name, &scene_);
        ctx_.PushObject(name);
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!IsReservedKey(it.key(), kObjectKeys)) ctx_.Error("unknown object member \"" + it.key() + "\"");
        // Parented before Common runs, so the local position, rotation and scale are set under the
        // final parent.
        if (parent) g->transform().SetParent(parent, false);
        Common(o, *g);
        if (o.contains("components")) {
            const Json& comps = o["components"];
            if (!comps.is_array()) {
                ctx_.Error("\"components\" must be a list");
            } else {
                for (const Json& c : comps) AddComponent(c, *g);
            }
        }
        if (o.contains("children")) {
            const Json& ch = o["children"];
            if (!ch.is_array())
                ctx_.Error("\"children\" must be a list");
            else
                for (const Json& c : ch) Object(c, &g->transform(), depth + 1);
        }
        // Done after the components and children, so the whole subtree exists when the active
        // state changes.
        if (o.contains("active")) {
            bool active = true;
            ctx_.PushField("active");
            if (FieldCodec<bool>::Read(o["active"], active, ctx_)) g->SetActive(active);
            ctx_.PopField();
        }
        ctx_.PopObject();
        return g;
    }

private:
    // A member of the wrong type counts as missing here; Common reports a non-string "id" or
    // "name".
    static std::string Str(const Json& o, const char* key, const std::string& def) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : def;
    }

    // Applies the members that plain objects and prefab instances share. For a prefab root it runs
    // twice, first with the prefab file's values and then with the instance's, so members absent
    // from the entry must leave the object as it is.
    void Common(const Json& o, GameObject& g) {
        if (o.contains("id")) {
            if (!o["id"].is_string()) {
                ctx_.Error("\"id\" must be a string");
            } else {
                const std::string id = o["id"].get<std::string>();
                // The prefix keeps instances apart: "wheel" inside instances "carA" and "carB"
                // becomes "carA/wheel" and "carB/wheel", which do not clash.
                if (!ids_.insert(ctx_.idPrefix + id).second) ctx_.Error("duplicate id '" + id + "'");
                ctx_.RegisterId(id, &g);
            }
        }
        if (o.contains("name") && !o["name"].is_string()) ctx_.Error("\"name\" must be a string");
        if (o.contains("tag")) {
            std::string tag;
            ctx_.PushField("tag");
            if (FieldCodec<std::string>::Read(o["tag"], tag, ctx_)) g.SetTag(tag);
            ctx_.PopField();
        }
        if (o.contains("layer")) {
            int layer = 0;
            ctx_.PushField("layer");
            if (FieldCodec<int>::Read(o["layer"], layer, ctx_)) {
                // A layer outside the range is reported and the object keeps the one it had.
                if (layer < 0 || layer > 31)
                    ctx_.Error("layer must be 0..31");
                else
                    g.SetLayer(layer);
            }
            ctx_.PopField();
        }
        Transform& t = g.transform();
        // Shared by the reads below; each value is used only when its codec reports success.
        glm::vec3 v;
        glm::quat q;
        if (o.contains("position")) {
            ctx_.PushField("position");
            if (FieldCodec<glm::vec3>::Read(o["position"], v, ctx_)) t.SetLocalPosition(v);
            ctx_.PopField();
        }
        if (o.contains("rotation")) {
            ctx_.PushField("rotation");
            if (FieldCodec<glm::quat>::Read(o["rotation"], q, ctx_)) t.SetLocalRotation(q);
            ctx_.PopField();
        }
        if (o.contains("scale")) {
            ctx_.PushField("scale");
            if (FieldCodec<glm::vec3>::Read(o["scale"], v, ctx_)) t.SetLocalScale(v);
            ctx_.PopField();
        }
    }

    // Looks up the type, attaches a new component, sets its enabled flag, applies its fields and
    // registers its id, in that order. An entry without a known type adds nothing.
    void AddComponent(const Json& c, GameObject& g) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.Error("a component entry needs a \"type\" string");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) {
            ctx_.Error("unknown component type '" + type + "'");
            return;
        }
        std::unique_ptr<Component> comp = entry->create();
        // Ownership moves to the object in the next step, so the raw pointer is kept for the rest
        // of this function.
        Component* raw = comp.get();
        // Attached first: enabling reaches the object (its world and lifecycle).
        g.AddComponent(std::move(comp));
        if (c.contains("enabled")) {
            bool en = true;
            ctx_.PushField(type + ".enabled");
            if (FieldCodec<bool>::Read(c["enabled"], en, ctx_)) raw->SetEnabled(en);
            ctx_.PopField();
        }
        ctx_.PushField(type);
        // c is the whole entry, including "type", "id" and "enabled"; the registry passes those
        // keys as reserved. If a field throws, the component stays attached with what was read so
        // far.
        Guarded(ctx_, [&] { entry->apply(*raw, c, ctx_); });
        ctx_.PopField();
        if (c.contains("id")) {
            if (!c["id"].is_string()) {
                ctx_.Error("component \"id\" must be a string");
            } else {
                const std::string id = c["id"].get<std::string>();
                // Objects and components share one id set, so a component may not reuse an
                // object's id under the same prefix.
                if (!ids_.insert(ctx_.idPrefix + id).second) ctx_.Error("duplicate id '" + id + "'");
                ctx_.RegisterComponentId(id, raw);
            }
        }
    }

    // Loads the prefab file, builds its root under an id prefix of its own, and then lays the
    // instance's members over the result: name, common members, overrides and finally "active".
    // Returns null if the file or its root cannot be used.
    GameObject* PrefabInstance(const Json& o, Transform* parent, int depth) {
        if (!o["prefab"].is_string() || !SafeName(o["prefab"].get<std::string>())) {
            ctx_.Error("\"prefab\" must name a prefab file");
            return nullptr;
        }
        const std::string prefab = o["prefab"].get<std::string>();
        Json doc;
        // The file gets its own context; if it cannot be used, its first error is quoted in a
        // single message of the outer context.
        LoadContext fileCtx(prefab);
        const fs::path file = fs::path(AssetDatabase::ContentRoot()) / "prefabs" / (prefab + ".json");
        if (!ReadJsonFile(file, doc, fileCtx) || !doc.is_object() || !doc.contains("root")) {
            ctx_.Error("prefab '" + prefab + "' cannot be used: " +
                       (fileCtx.errors().empty() ? std::string("it has no \"root\" object") : fileCtx.errors().front()));
            return nullptr;
        }
        const std::string instanceId = Str(o, "id", "");
        const std::string savedPrefix = ctx_.idPrefix;
        // Prefixes nest: id "carA" gives "carA/", and an instance "seat" inside it gives
        // "carA/seat/". Without an id the name and a counter serve, as in "ui/Card#1/", so two
        // unnamed instances of one prefab stay apart.
        ctx_.idPrefix = savedPrefix + (instanceId.empty() ? prefab + "#" + std::to_string(++anon_) : instanceId) + "/";
        // The root may itself be a prefab entry, in which case this recurses into the next file.
        GameObject* root = Object(doc["root"], parent, depth + 1);
        // Restored before the null check, so a failed prefab does not leave its prefix on later
        // ids.
        ctx_.idPrefix = savedPrefix;
        if (!root) return nullptr;
        ctx_.PushObject(root->name());
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!IsReservedKey(it.key(), kObjectKeys)) ctx_.Error("unknown object member \"" + it.key() + "\"");
        // Only an explicit "name" renames the root; an instance with just an id keeps the name
        // from the prefab file.
        if (o.contains("name") && o["name"].is_string()) root->SetName(o["name"].get<std::string>());
        // Runs under the outer prefix, so the instance's own id is registered beside its siblings
        // and not inside the prefab.
        Common(o, *root);
        if (o.contains("overrides")) Overrides(o["overrides"], instanceId.empty() ? "" : instanceId + "/", *root);
        if (o.contains("active") && o["active"].is_boolean()) root->SetActive(o["active"].get<bool>());
        ctx_.PopObject();
        return root;
    }

    // Changes component fields on objects inside the instance just built. For instance "carA",
    // {"body": {"CarController": {...}}} looks up "carA/body", and the key "." means the root. A
    // bad target or component is reported and the others still apply.
    void Overrides(const Json& ov, const std::string& prefix, GameObject& root) {
        if (!ov.is_object()) {
            ctx_.Error("\"overrides\" must be an object of {inner id: {component type: {fields}}}");
            return;
        }
        for (auto it = ov.begin(); it != ov.end(); ++it) {
            GameObject* target = it.key() == "." ? &root : ctx_.FindObject(prefix + it.key());
            if (!target) {
                ctx_.Error("override target '" + it.key() + "' is not an object of the prefab");
                continue;
            }
            if (!it.value().is_object()) {
                ctx_.Error("override of '" + it.key() + "' must be an object");
                continue;
            }
            for (auto ct = it.value().begin(); ct != it.value().end(); ++ct) {
                const ComponentRegistry::Entry* entry = ComponentRegistry::Find(ct.key());
                Component* comp = nullptr;
                // The loop runs to the end, so with several components of the same type the last
                // one is changed.
                for (auto& c : target->components())
                    if (c->TypeName() == ct.key()) comp = c.get();
                if (!entry || !comp) {
                    ctx_.Error("override: '" + it.key() + "' has no component '" + ct.key() + "'");
                    continue;
                }
                ctx_.PushField(ct.key());
                // Applied on top of the values the prefab file already gave this component.
                Guarded(ctx_, [&] { entry->apply(*comp, ct.value(), ctx_); });
                ctx_.PopField();
            }
        }
    }

    World& world_;
    Scene& scene_;
    LoadContext& ctx_;
    std::set<std::string> ids_;
    int anon_ = 0;
};

void LogErrors(const LoadContext& ctx) {
    for (auto& w : ctx.warnings()) Log::Warning("{}", w);
    for (auto& e : ctx.errors()) Log::Error("{}", e);
}

}  // namespace

// Registering a name again replaces the earlier builder.
void Content::RegisterCodeScene(const std::string& name, CodeScene build) { CodeScenes()[name] = std::move(build); }

// Builds a list of top-level entries with one Builder, so ids are checked across the whole list. A
// failed entry does not stop the others; the result is false if ctx holds any error, including one
// from before this call.
bool Content::BuildObjects(const Json& objects, World& world, Scene& scene, LoadContext& ctx) {
    if (!objects.is_array()) {
        ctx.Error("\"objects\" must be a list");
        return false;
    }
    Builder b(world, scene, ctx);
    for (const Json& o : objects) b.Object(o, nullptr, 0);
    ctx.RunDeferred();
    return ctx.ok();
}

bool Content::BuildScene(const std::string& name, World& world, Scene& scene, LoadContext& ctx) {
    // Code scenes come first, so one hides a scene file of the same name. No path is formed from
    // the name, which is why the name check comes later.
    if (auto it = CodeScenes().find(name); it != CodeScenes().end()) {
        const bool ok = it->second(world, scene, ctx);
        ctx.RunDeferred();
        // Errors noted in ctx, including those from the deferred work, fail the scene even if the
        // builder returned true.
        return ok && ctx.ok();
    }
    if (!SafeName(name)) {
        ctx.Error("scene name '" + name + "' is not a plain name");
        return false;
    }
    Json doc;
    const fs::path file = fs::path(AssetDatabase::ContentRoot()) / "scenes" / (name + ".json");
    if (!ReadJsonFile(file, doc, ctx)) return false;
    if (!doc.is_object() || !doc.contains("objects")) {
        ctx.Error("a scene file is an object with an \"objects\" list");
        return false;
    }
    return BuildObjects(doc["objects"], world, scene, ctx);
}

// Places one prefab in the running world. Problems go to the log, and the root is returned even if
// some of its parts had errors; it is null only when no root could be built.
GameObject* Content::Instantiate(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    World& world = World::Get();
    LoadContext ctx("prefabs/" + prefab + ".json");
    // The new objects join the parent's scene if it has one, otherwise the active scene.
    Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : world.activeScene();
    world.BeginBatch();
    Builder b(world, scene, ctx);
    // The braces make the object {"prefab": name}, so the call takes the same path, name check
    // included, as an entry in a scene file.
    GameObject* root = b.Object(Json{{"prefab", prefab}}, parent, 0);
    ctx.RunDeferred();
    if (root) {
        // Replaces the root's local position and rotation from the prefab file while its scale
        // stays. This happens before EndBatch, so the batch closes with the object already in
        // place.
        root->transform().SetLocalPosition(position);
        root->transform().SetLocalRotation(rotation);
    }
    world.EndBatch();
    LogErrors(ctx);
    return root;
}

// Sets the content root, hands the world its list of scenes and installs the function that builds
// them. A faulty build.json is logged and makes the result false, but the valid names and the
// scene builder are still installed.
bool Content::Install(World& world, const std::string& root) {
    AssetDatabase::SetContentRoot(root);
    LoadContext ctx(root + "/build.json");
    Json doc;
    std::vector<std::string> scenes;
    bool ok = true;
    if (ReadJsonFile(fs::path(root) / "build.json", doc, ctx)) {
        if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array()) {
            for (auto& s : doc["scenes"]) {
                if (!s.is_string()) continue;
                if (SafeName(s.get<std::string>()))
                    scenes.push_back(s.get<std::string>());
                else
                    ctx.Error("scene '" + s.get<std::string>() + "' is not a plain name below scenes/; left out");
            }
        } else {
            ctx.Error("expected {\"scenes\": [names...]}");
        }
    }
    if (!ctx.ok()) {
        LogErrors(ctx);
        ok = false;
    }
    world.SetBuildList(std::move(scenes));
    // Captures nothing: the content root is looked up when a scene is built, so a later
    // SetContentRoot takes effect here too.
    world.SetSceneBuilder([](const std::string& name, World& w, Scene& s) {
        LoadContext sc("scenes/" + name + ".json");
        const bool built = Content::BuildScene(name, w, s, sc);
        LogErrors(sc);
        return built;
    });
    return ok;
}

void Content::AddValidationCheck(Check check) { Checks().push_back(std::move(check)); }

// Builds every scene, prefab and asset found under root and returns the problems as text; an empty
// list means none were found. It swaps the global content root for the duration and empties the
// asset cache, so assets loaded earlier will be read again.
std::vector<std::string> Content::Validate(const std::string& root) {
    std::vector<std::string> problems;
    // Must be a copy: ContentRoot returns a reference to the very string that the next line
    // changes.
    const std::string savedRoot = AssetDatabase::ContentRoot();
    AssetDatabase::SetContentRoot(root);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        problems.push_back(root + ": not a content folder");
        AssetDatabase::SetContentRoot(savedRoot);
        return problems;
    }
    // Warnings count as problems here, not just errors.
    auto collect = [&](const LoadContext& ctx) {
        for (auto& w : ctx.warnings()) problems.push_back(w);
        for (auto& e : ctx.errors()) problems.push_back(e);
    };
    try {
        World world;  // a scratch world: objects are built, no game code runs
        world.SetLifecycleSuppressed(true);
        // Build list.
        LoadContext bctx("build.json");
        Json doc;
        std::set<std::string> listed;
        if (ReadJsonFile(fs::path(root) / "build.json", doc, bctx)) {
            if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
                bctx.Error("expected {\"scenes\": [names...]}");
            } else {
                for (auto& s : doc["scenes"]) {
                    if (!s.is_string()) {
                        bctx.Error("scene names must be strings");
                        continue;
                    }
                    const std::string n = s.get<std::string>();
                    // A repeated name is reported, and its remaining checks still run.
                    if (!listed.insert(n).second) bctx.Error("scene '" + n + "' is listed twice");
                    // A code scene needs no file.
                    if (CodeScenes().count(n)) continue;
                    // Looked at only inside the content folder; a name that would leave it is refused
                    // here, as the game refuses it when loading.
                    if (!SafeName(n)) {
                        bctx.Error("scene '" + n + "' is not a plain name below scenes/ (no '..', not absolute)");
                        continue;
                    }
                    std::error_code fec;
                    // A plainly missing file gets the short message; the system's text is added
                    // for other failures, such as a folder that may not be read.
                    if (!fs::is_regular_file(fs::path(root) / "scenes" / (n + ".json"), fec))
                        bctx.Error("scene '" + n + "' is in the build list but has no scenes/" + n + ".json" +
                                   (fec && fec != std::errc::no_such_file_or_directory ? " (" + fec.message() + ")" : ""));
                }
            }
        }
        collect(bctx);
        // Every scene file and code scene.
        std::set<std::string> sceneNames;
        // A set, so a name that exists both as code and as a file is built once, and the names
        // come in sorted order.
        for (auto& [n, f] : CodeScenes()) sceneNames.insert(n);
        if (fs::is_directory(fs::path(root) / "scenes", ec))
            for (auto& e : fs::directory_iterator(fs::path(root) / "scenes", ec))
                if (e.path().extension() == ".json") sceneNames.insert(e.path().stem().string());
        for (const std::string& n : sceneNames) {
            LoadContext ctx("scenes/" + n + ".json");
            world.BeginBatch();
            // The result can be ignored because failures are in ctx, which is collected below.
            BuildScene(n, world, world.activeScene(), ctx);
            world.EndBatch();
            collect(ctx);
        }
        // Every prefab, sub-folders too (a prefab "ui/Card" lives in prefabs/ui/Card.json).
        const fs::path prefabRoot = fs::path(root) / "prefabs";
        std::set<std::string> prefabNames;
        if (fs::is_directory(prefabRoot, ec))
            for (auto& e : fs::recursive_directory_iterator(prefabRoot, ec))
                if (e.is_regular_file(ec) && e.path().extension() == ".json")
                    prefabNames.insert(fs::relative(e.path(), prefabRoot, ec).replace_extension().generic_string());
        for (const std::string& n : prefabNames) {
            LoadContext ctx("prefabs/" + n + ".json");
            // A new Builder and context for each prefab, so equal ids in different prefabs are not
            // taken for duplicates.
            Builder b(world, world.activeScene(), ctx);
            world.BeginBatch();
            b.Object(Json{{"prefab", n}}, nullptr, 0);
            ctx.RunDeferred();
            world.EndBatch();
            collect(ctx);
        }
        // Every asset.
        AssetDatabase::Clear();
        // The cache was emptied just before because Load returns a cached asset without repeating
        // its errors, and assets used by the scenes above would otherwise seem to have none.
        for (const std::string& id : AssetDatabase::AllIds()) {
            LoadContext ctx("assets/" + id + ".json");
            AssetDatabase::Load(id, &ctx);
            collect(ctx);
        }
        // Registered checks run last and append to the same list.
        for (auto& check : Checks()) check(root, problems);
    } catch (const std::exception& e) {
        // A check that meets something it did not expect still ends with a report, not a crash.
        problems.push_back(root + ": validation stopped: " + e.what());
    }
    // Reached after an exception as well. The explicit Clear matters when savedRoot equals root,
    // since SetContentRoot then keeps the cache.
    AssetDatabase::Clear();
    AssetDatabase::SetContentRoot(savedRoot);
    return problems;
}

}  // namespace engine
