#pragma once
// Asset records: shared data authored as JSON under content/assets/ (rules, levels, states,
// question sets, colours, ...). An asset file is {"type": "<RegisteredType>", ...fields}; its id
// is its path below content/assets without ".json" ("rules/Speed40"). Assets are loaded once
// and shared: every AssetRef to the same id sees the same object for the life of the process
// (they outlive scene loads, which is how a selection made in the menu reaches the game scene).
// AssetRef fields are read by the codec in Reflection.h; ZEN_ASSET needs Reflection.h too.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& assetId() const { return assetId_; }

private:
    friend class AssetDatabase;
    std::string assetId_;
};

class AssetDatabase {
public:
    struct TypeEntry {
        std::string name;
        std::shared_ptr<Asset> (*create)() = nullptr;
        bool (*apply)(Asset&, const Json&, LoadContext&) = nullptr;
    };
    template <typename T>
    static void RegisterType(const std::string& name) {
        RegisterType(TypeEntry{name, [] { return std::shared_ptr<Asset>(std::make_shared<T>()); },
                               [](Asset& a, const Json& j, LoadContext& ctx) {
                                   static const char* reserved[] = {"type", nullptr};
                                   return Fields<T>::Apply(static_cast<T&>(a), j, ctx, true, reserved);
                               }});
    }
    static void RegisterType(TypeEntry e);
    static const TypeEntry* FindType(const std::string& name);

    // The content root the database reads from (content/ of the source tree by default).
    static void SetContentRoot(std::string dir);
    static const std::string& ContentRoot();

    // Loads (once) and returns the asset; nullptr with an error in ctx (if given) otherwise.
    static std::shared_ptr<Asset> Load(const std::string& id, LoadContext* ctx = nullptr);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& id, LoadContext* ctx = nullptr) {
        auto a = Load(id, ctx);
        auto t = std::dynamic_pointer_cast<T>(a);
        if (a && !t) ReportWrongType(id, ShortTypeName(typeid(T)), ctx);
        return t;
    }
    static void ReportWrongType(const std::string& id, const std::string& wanted, LoadContext* ctx);
    // Every asset id below content/assets (for validation and listings).
    static std::vector<std::string> AllIds();
    // Forgets every loaded asset (tests).
    static void Clear();
};

template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::shared_ptr<T> p) : ptr_(std::move(p)) {}
    T* Get() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return static_cast<bool>(ptr_); }
    const std::shared_ptr<T>& shared() const { return ptr_; }
    std::string id() const { return ptr_ ? ptr_->assetId() : std::string(); }

private:
    std::shared_ptr<T> ptr_;
};

template <typename T>
struct AssetRegistrar {
    explicit AssetRegistrar(const char* name) { AssetDatabase::RegisterType<T>(name); }
};

}  // namespace engine

#define ZEN_ASSET_NAMED(T, NAME) \
    static const ::engine::AssetRegistrar<T> ZEN_CONCAT(zen_asset_registrar_, __COUNTER__)(NAME)
#define ZEN_ASSET(T) ZEN_ASSET_NAMED(T, #T)
