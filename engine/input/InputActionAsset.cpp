/*
 * Builds assets from JSON tables and answers look-ups on them. Load checks the name, keeps the
 * parsed file in a process-wide cache and hands the definition to FromJson, which lets
 * InputActionLoader fill a new asset; FromFile goes past the cache. Problems travel back in
 * LoadResult, and Load is where they are logged. A check registered at static initialisation runs
 * the tables of a content root through FromFile.
 */
#include "engine/input/InputActionAsset.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionLoader.h"

namespace engine::input {
namespace {

// Failed reads are cached too, with readable false, so a missing table is not read and logged
// again on each Load.
struct CachedTable {
    std::string path;
    nlohmann::json definition;
    bool readable = false;
};

std::map<std::string, CachedTable>& Cache() {
    static std::map<std::string, CachedTable> c;
    return c;
}

// Without dots or slashes the name cannot lead out of the input directory. The cast is needed
// because isalnum is undefined for negative char values.
bool PlainName(const std::string& n) {
    if (n.empty() || n.size() > 100) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
    return engine::ReadJsonFile(path, path, out, error);
}

// `zentaro validate` checks every action table as well.
const bool kTablesValidated = [] {
    Content::AddValidationCheck([](const std::string& root, std::vector<std::string>& problems) {
        namespace fs = std::filesystem;
        // The error code makes a missing directory an ordinary result instead of an exception: a
        // root without input tables has no problems to report.
        std::error_code ec;
        const fs::path dir = fs::path(root) / "input";
        if (!fs::is_directory(dir, ec)) return;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".json") continue;
            const InputActionAsset::LoadResult r = InputActionAsset::FromFile(entry.path().string());
            problems.insert(problems.end(), r.errors.begin(), r.errors.end());
        }
    });
    return true;
}();

}  // namespace

InputActionAsset::~InputActionAsset() {
    // No callbacks now: whoever listened may be gone already. Maps unregister themselves.
    maps_.clear();
}

InputActionAsset::LoadResult InputActionAsset::FromJson(const nlohmann::json& definition,
                                                        const std::string& source) {
    LoadResult result;
    // Passkey is private, so only the class itself can ask for an asset, yet make_shared can still
    // reach the constructor.
    result.asset = std::make_shared<InputActionAsset>(Passkey{});
    InputActionLoader loader(source, result.errors);
    loader.Load(definition, *result.asset);
    return result;
}

InputActionAsset::LoadResult InputActionAsset::FromFile(const std::string& path) {
    nlohmann::json j;
    std::string error;
    if (!ReadJson(path, j, error)) return {nullptr, {error}};
    return FromJson(j, std::filesystem::path(path).filename().string());
}

std::string InputActionAsset::TablePath(const std::string& tableName) {
    if (!PlainName(tableName)) return {};
    return (std::filesystem::path(AssetDatabase::ContentRoot()) / "input" / (tableName + ".json")).string();
}

std::shared_ptr<InputActionAsset> InputActionAsset::Load(const std::string& tableName) {
    const std::string path = TablePath(tableName);
    if (path.empty()) {
        Log::Error("input: '{}' is not an action table name (letters, digits, '_' and '-' only)", tableName);
        return nullptr;
    }
    auto it = Cache().find(tableName);
    // A changed content root gives the same name another path, so the entry is read again.
    const bool first = it == Cache().end() || it->second.path != path;
    if (first) {
        CachedTable t;
        t.path = path;
        std::string error;
        t.readable = ReadJson(path, t.definition, error);
        if (!t.readable) Log::Error("input: action table {}", error);
        it = Cache().insert_or_assign(tableName, std::move(t)).first;
    }
    if (!it->second.readable) return nullptr;
    // Each call rebuilds from the cached definition, which finds the same errors again; they are
    // logged on the first read only.
    LoadResult r = FromJson(it->second.definition, tableName + ".json");
    if (first)
        for (const std::string& e : r.errors) Log::Error("input: {}", e);
    return r.asset;
}

void InputActionAsset::ClearCache() {
    Cache().clear();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (EqualsIgnoreCase(m->name(), name)) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    // A name with a slash is looked up in that map alone: 'Input/Steer' does not fall back to a
    // Steer in another map.
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        const InputActionMap* m = FindActionMap(name.substr(0, slash));
        return m ? m->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(name)) return a;
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& s : schemes_)
        if (EqualsIgnoreCase(s.name, name)) return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    for (const auto& m : maps_)
        if (m->enabled()) return true;
    return false;
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    if (!devices) {
        deviceIds_.reset();
        return;
    }
    // Ids are kept, not pointers, and nulls are dropped. An empty list stays distinct from
    // nullopt.
    std::vector<int> ids;
    for (const InputDevice* d : *devices)
        if (d) ids.push_back(d->deviceId());
    deviceIds_ = std::move(ids);
}

}  // namespace engine::input
