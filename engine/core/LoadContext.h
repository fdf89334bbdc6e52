#pragma once
// LoadContext: the state of one content load (file, position, errors, ids, deferred reference
// fixes). Free of the JSON library: code that only makes a context and reads its errors needs
// nothing more (fields themselves are read through Reflection.h).

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Where a value came from and where problems go. Owned by the loader.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    void Error(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    // Problems that do not stop the load (a duplicate JSON key); validate reports them too.
    void Warning(const std::string& message) { warnings_.push_back(Where() + ": " + message); }
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool ok() const { return errors_.empty(); }

    // Location used in messages: "file: object 'Car' > CarController.maxSpeed".
    std::string Where() const;
    void PushObject(std::string n) { objects_.push_back(std::move(n)); }
    void PopObject() { objects_.pop_back(); }
    void PushField(std::string n) { fields_.push_back(std::move(n)); }
    void PopField() { fields_.pop_back(); }
    const std::string& file() const { return file_; }

    // Reference resolution happens after every object of the file exists.
    void Defer(std::function<void(LoadContext&)> fn);
    void RunDeferred();
    // A list field being read (again: a prefab instance may override a list the prefab set).
    // Fixes deferred while reading it point into its elements; reading the list again replaces
    // those elements, so the fixes of the earlier read are dropped instead of writing into freed
    // storage.
    void BeginList(const void* list);
    void EndList();
    void RegisterId(const std::string& id, GameObject* g);
    void RegisterComponentId(const std::string& id, Component* c);
    GameObject* FindObject(const std::string& id) const;   // "id" or "id/child/path"
    // Longer references are refused unread (they could only be a mistake or an attack).
    static constexpr std::size_t kMaxReferenceLength = 1024;
    Component* FindComponentById(const std::string& id) const;
    // Prefab instances: ids inside an instance are registered as "instance/inner" too.
    std::string idPrefix;

private:
    std::string file_;
    std::vector<std::string> errors_, warnings_;
    std::vector<std::string> objects_, fields_;
    struct ListGuard {
        const void* list;
        unsigned generation;
    };
    struct DeferredFix {
        std::function<void(LoadContext&)> fn;
        std::vector<ListGuard> guards;  // the lists being read when the fix was deferred
    };
    bool StillCurrent(const DeferredFix& fix) const;
    std::vector<DeferredFix> deferred_;
    std::vector<ListGuard> openLists_;
    std::unordered_map<const void*, unsigned> listGenerations_;
    std::unordered_map<std::string, GameObject*> ids_;  // a later registration of an id wins
    std::vector<std::pair<std::string, Component*>> componentIds_;
};

}  // namespace engine
