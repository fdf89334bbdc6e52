#pragma once
// Object: base of everything the engine can hand out a generation-checked handle to
// (game objects and components). Each live object occupies a slot in a process-wide table;
// a handle stores (slot, generation), so a handle to a destroyed object resolves to null
// instead of dangling. Instance ids are unique for the life of the process and never reused.

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is the null slot
    std::uint32_t generation = 0;
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    int GetInstanceID() const { return instanceId_; }

    // The live object in a slot, or nullptr when it has been destroyed.
    static Object* Resolve(ObjectId id);
    // Number of live objects (tests and diagnostics).
    static std::size_t LiveCount();

private:
    ObjectId id_;
    int instanceId_;
};

// Readable type name of a dynamic object ("engine::Transform" -> "Transform").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
