/*
 * Moves field values between JSON and live objects, and keeps the state of a load while doing so.
 * FieldTable::Apply matches each key to a field and calls that field's read function, which may go
 * on into ReadList, ReadBindings or a codec; the write functions take the opposite way. Problems
 * are collected in the LoadContext with their location, and reading goes on so that one load can
 * report several. References are only noted while reading: RunDeferred looks them up later, so it
 * must run after the objects are registered and while the fields to be filled still exist.
 */
#include "engine/core/Reflection.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LoadContext::Error(const std::string& message) { errors_.push_back(Where() + ": " + message); }

std::string LoadContext::Where() const {
    std::string w = file_;
    if (!objects_.empty()) {
        w += ": object '";
        for (std::size_t i = 0; i < objects_.size(); ++i) w += (i ? "/" : "") + objects_[i];
        w += "'";
    }
    if (!fields_.empty()) {
        w += " > ";
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            // A list index joins without a dot: objects Car and Wheel with fields "items", "[2]"
            // and "name" give "file: object 'Car/Wheel' > items[2].name".
            const bool index = !fields_[i].empty() && fields_[i][0] == '[';
            w += (i && !index ? "." : "") + fields_[i];
        }
    }
    return w;
}

void LoadContext::Defer(std::function<void(LoadContext&)> fn) {
    // Copies the whole stack of open lists, so a fix inside nested lists is dropped when any of
    // them is read again.
    deferred_.push_back({std::move(fn), openLists_});
}

void LoadContext::BeginList(const void* list) {
    // The first read of a list gives it generation 1 and a second read 2, so fixes still carrying
    // 1 no longer match in StillCurrent. The address serves only as a key and is never followed.
    openLists_.push_back({list, ++listGenerations_[list]});
}

void LoadContext::EndList() { openLists_.pop_back(); }

bool LoadContext::StillCurrent(const DeferredFix& fix) const {
    for (const ListGuard& g : fix.guards) {
        auto it = listGenerations_.find(g.list);
        if (it == listGenerations_.end() || it->second != g.generation) return false;
    }
    return true;
}

void LoadContext::RunDeferred() {
    // Fixes may add more fixes (nested prefabs); run until none remain.
    while (!deferred_.empty()) {
        // Taking the batch out first lets a fix call Defer while the loop runs; the new entry goes
        // into deferred_ and not into the vector being walked.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& f : batch)
            if (StillCurrent(f)) f.fn(*this);
    }
}

// placeholder
void LoadContext::RegisterId(const std::string& id, GameObject* g) { ids_[idPrefix + id] = g; }
void LoadContext::RegisterComponentId(const std::string& id, Component* c) {
    componentIds_.emplace_back(idPrefix + id, c);
}

GameObject* LoadContext::FindObject(const std::string& id) const {
    if (id.size() > kMaxReferenceLength) return nullptr;
    // An exact match comes first, so a registered id that itself contains '/' wins over a child
    // path.
    if (auto it = ids_.find(id); it != ids_.end()) return it->second;
    // The longest registered id that is a prefix of `id` at a '/' boundary, then a child path.
    // Each prefix is one hash lookup; with the length cap that bounds the work of a reference.
    for (auto slash = id.rfind('/'); slash != std::string::npos && slash > 0; slash = id.rfind('/', slash - 1)) {
        auto it = ids_.find(id.substr(0, slash));
        if (it == ids_.end()) continue;
        Transform* t = it->second->transform().Find(std::string_view(id).substr(slash + 1));
        // The longest registered prefix decides; if it has no such child, shorter prefixes are not
        // tried.
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

Component* LoadContext::FindComponentById(const std::string& id) const {
    // Searched from the back, so the latest registration of an id wins, as it does for objects.
    for (auto it = componentIds_.rbegin(); it != componentIds_.rend(); ++it)
        if (it->first == id) return it->second;
    return nullptr;
}

void FieldTable::AddField(const char* name, const FieldOps* ops, void* (*locate)(void*, const void*), const void* slot) {
    Item item;
    item.name = name;
    item.ops = ops;
    item.locate = locate;
    // Copies the full size of the item's slot whatever the field is, so `slot` must point to at
    // least that many bytes.
    std::memcpy(item.slot, slot, sizeof item.slot);
    items_.push_back(std::move(item));
}

void FieldTable::AddBase(const FieldTable* base, void* (*toBase)(void*)) {
    Item item;
    // A set base is what marks an item as a link to another table instead of a field.
    item.base = base;
    item.toBase = toBase;
    items_.push_back(std::move(item));
}

// Searches from the last item added to the first, so a field added after a base hides one of the
// same name in it. When the field belongs to a base, `object` is moved to that base's part,
// however deep, because locate expects the pointer its own table was made for. It is left alone
// when nothing is found.
const FieldTable::Item* FieldTable::Find(const std::string& name, void*& object) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->base) {
            if (it->name == name) return &*it;
            continue;
        }
        void* inBase = it->toBase(object);
        if (const Item* found = it->base->Find(name, inBase)) {
            object = inBase;
            return found;
        }
    }
    return nullptr;
}

// Only keys present in the JSON are touched; other fields keep their values, so a second object
// can be applied over the first as an override. A bad field makes the result false but does not
// stop the rest.
bool FieldTable::Apply(void* object, const Json& j, LoadContext& ctx, bool strict, const char* reservedKeys[]) const {
    if (!j.is_object()) {
        ctx.Error("expected an object");
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Keys the loader owns ("type", "id", ...) are never fields, even if a field shares the name.
        if (IsReservedKey(it.key(), reservedKeys)) continue;
        // Starts afresh for each key, since Find may move it into a base.
        void* owner = object;
        const Item* item = Find(it.key(), owner);
        if (!item) {
            if (strict) {
                ctx.PushField(it.key());
                ctx.Error("unknown field");
                ctx.PopField();
                ok = false;
            }
            continue;
        }
        ctx.PushField(it.key());
        if (!item->ops->read(it.value(), item->locate(owner, item->slot), ctx)) ok = false;
        ctx.PopField();
    }
    return ok;
}

void FieldTable::Write(const void* object, Json& out) const {
    out = Json::object();
    WriteInto(object, out);
}

void FieldTable::WriteInto(const void* object, Json& out) const {
    // Writing never changes the object; locate and toBase take it as non-const only because
    // reading shares them.
    void* self = const_cast<void*>(object);
    // Bases write into the same JSON object, so inherited fields appear flat beside the others. A
    // name written twice keeps the later item's value, the same one that Find would choose.
    for (const Item& item : items_) {
        if (item.base)
            item.base->WriteInto(item.toBase(self), out);
        else
            item.ops->write(item.locate(self, item.slot), out[item.name]);
    }
}

bool IsReservedKey(const std::string& key, const char* reserved[]) {
    if (!reserved) return false;
    // The array has no length; a null pointer must end it.
    for (const char** r = reserved; *r; ++r)
        if (key == *r) return true;
    return false;
}

std::string IndexLabel(std::size_t i) { return fmt::format("[{}]", i); }

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

// Accepts whole numbers within [min, max] and sets `out` only on success. 3.0 passes as 3 for a
// plain integer but not for an enumeration, and 3.5 is refused for both.
bool ReadIntegerField(const Json& j, long double min, long double max, bool enumeration, long double& out,
                      LoadContext& ctx) {
    long double x;
    // Must come before is_number_integer, which is true for unsigned values too:
    // 18446744073709551615 read as long long would turn into -1.
    if (j.is_number_unsigned())
        x = static_cast<long double>(j.get<unsigned long long>());
    else if (j.is_number_integer())
        x = static_cast<long double>(j.get<long long>());
    else if (j.is_number_float() && !enumeration)
        x = static_cast<long double>(j.get<double>());
    else {
        ctx.Error(std::string(enumeration ? "expected an enumeration value (integer), found "
                                          : "expected an integer, found ") +
                  JsonTypeName(j));
        return false;
    }
    if (x != std::floor(x)) {
        ctx.Error("expected an integer, found a number with a fraction");
        return false;
    }
    if (x < min || x > max) {
        ctx.Error("integer out of range for this field");
        return false;
    }
    out = x;
    return true;
}

bool ReadNumberField(const Json& j, double maxAbs, double& out, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error("expected a number, found " + JsonTypeName(j));
        return false;
    }
    const double d = j.get<double>();
    // With float's largest value as maxAbs, about 3.4e38, a value of 1e39 is refused here before a
    // caller narrows it.
    if (std::abs(d) > maxAbs) {
        ctx.Error("number out of range for this field");
        return false;
    }
    out = d;
    return true;
}

// Null counts as success but leaves `id` as it was, so look at `isNull` before using `id`.
bool ReadIdString(const Json& j, const char* what, std::string& id, bool& isNull, LoadContext& ctx) {
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string()) {
        ctx.Error(std::string("expected ") + what + " (string), found " + JsonTypeName(j));
        return false;
    }
    id = j.get<std::string>();
    return true;
}

void WriteInteger(long long v, Json& out) { out = v; }
void WriteUnsigned(unsigned long long v, Json& out) { out = v; }
void WriteNumber(double v, Json& out) { out = v; }
void WriteString(const std::string& v, Json& out) { out = v; }
void WriteNull(Json& out) { out = nullptr; }

void WriteFloats(const float* v, int n, Json& out) {
    out = Json::array();
    // The floats are stored as doubles, so 0.1f is written as 0.10000000149011612.
    for (int i = 0; i < n; ++i) out.push_back(v[i]);
}

bool ReadList(const Json& j, void* list, const ListAccess& access, const FieldOps& element, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list, found " + JsonTypeName(j));
        return false;
    }
    // The list gets its full length before any element is read, because deferred references keep
    // the addresses of elements; resizing it later would move them. A value that is no list has
    // already returned, leaving the old elements and their fixes in place.
    access.reset(list, j.size());
    bool ok = true;
    ctx.BeginList(list);
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.PushField(IndexLabel(i));
        if (!element.read(j[i], access.at(list, i), ctx)) ok = false;
        ctx.PopField();
    }
    // Must pair with BeginList, or fixes deferred later would be tied to this list too.
    ctx.EndList();
    return ok;
}

void WriteList(const void* list, const ListAccess& access, const FieldOps& element, Json& out) {
    out = Json::array();
    const std::size_t n = access.size(list);
    for (std::size_t i = 0; i < n; ++i) {
        Json e;
        element.write(access.atConst(list, i), e);
        out.push_back(std::move(e));
    }
}

// Takes only JSON true and false; 0, 1 or "true" is an error and leaves `v` unchanged.
bool FieldCodec<bool>::Read(const Json& j, bool& v, LoadContext& ctx) {
    if (j.is_boolean()) {
        v = j.get<bool>();
        return true;
    }
    ctx.Error("expected true or false, found " + JsonTypeName(j));
    return false;
}
void FieldCodec<bool>::Write(bool v, Json& out) { out = v; }

bool FieldCodec<std::string>::Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (j.is_string()) {
        v = j.get<std::string>();
        return true;
    }
    ctx.Error("expected a string, found " + JsonTypeName(j));
    return false;
}

// Needs exactly n numbers. Elements before a bad one are already written when it fails, so callers
// that must keep the old value should read into a local array, as the quaternion codec does.
bool ReadFloats(const Json& j, float* out, int n, LoadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
        ctx.Error("expected a list of " + std::to_string(n) + " numbers, found " + JsonTypeName(j) +
                  (j.is_array() ? " of " + std::to_string(j.size()) : ""));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) {
            ctx.Error("expected numbers only in the list, found " + JsonTypeName(j[static_cast<std::size_t>(i)]));
            return false;
        }
        const double d = j[static_cast<std::size_t>(i)].get<double>();
        // Compared as a double, since converting a value beyond float's range is undefined.
        if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            ctx.Error("a number in the list is out of range");
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

// Four numbers are a quaternion, and anything else must be three Euler angles, so a list of five
// is reported as needing 3.
bool FieldCodec<glm::quat>::Read(const Json& j, glm::quat& v, LoadContext& ctx) {
    float f[4];
    if (j.is_array() && j.size() == 4) {
        if (!ReadFloats(j, f, 4, ctx)) return false;
        // JSON holds x, y, z, w while the constructor takes w first. [0, 0, 0, 2] becomes w = 2
        // and is normalized to w = 1.
        glm::quat q(f[3], f[0], f[1], f[2]);
        // A length this close to zero gives no direction to normalize.
        if (glm::length(q) < 1e-6f) {
            ctx.Error("a rotation quaternion must not be zero");
            return false;
        }
        v = glm::normalize(q);
        return true;
    }
    if (!ReadFloats(j, f, 3, ctx)) return false;
    v = EulerToQuat({f[0], f[1], f[2]});
    return true;
}

void FieldCodec<glm::quat>::Write(const glm::quat& v, Json& out) {
    // Always writes three angles, even for a rotation that was read as four numbers.
    const glm::vec3 e = QuatToEuler(v);
    out = Json::array({e.x, e.y, e.z});
}

// Problems go to the context alone, so a caller's own result does not show them. `ref` is captured
// by reference and must stay at its address until RunDeferred, unless it lies in a list that has
// been read again.
void DeferObjectRef(const Json& j, Ref<GameObject>& ref, LoadContext& ctx) {
    if (j.is_null()) {
        ref = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected an object id (string), found " + JsonTypeName(j));
        return;
    }
    const std::string id = j.get<std::string>();
    if (id.size() > LoadContext::kMaxReferenceLength) {
        ctx.Error("a reference may be at most " + std::to_string(LoadContext::kMaxReferenceLength) +
                  " characters long, found " + std::to_string(id.size()));
        return;
    }
    // Location and prefix are saved now, because both will have changed by the time the fix runs.
    const std::string where = ctx.Where();
    const std::string prefix = ctx.idPrefix;
    ctx.Defer([&ref, id, where, prefix](LoadContext& c) {
        // With prefix "car1/", the id "wheel" is tried as "car1/wheel" first and then as plain
        // "wheel", so an instance prefers its own objects but can still name outer ones.
        GameObject* g = c.FindObject(prefix + id);
        if (!g && !prefix.empty()) g = c.FindObject(id);
        if (!g) {
            c.Error("reference '" + id + "' (from " + where + ") does not name an object of this file");
            return;
        }
        ref = g;
    });
}

// The id may name a component directly or an object, from which `pick` chooses the component.
// Component ids are tried first, with and without the prefix, so they win over an object of the
// same id. `assign` stores the result and returns false when the type does not fit.
void DeferComponentRef(const Json& j, LoadContext& ctx, std::function<bool(Component*)> assign,
                       std::function<Component*(GameObject&)> pick, const std::string& typeName) {
    if (j.is_null()) {
        assign(nullptr);
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected a component or object id (string), found " + JsonTypeName(j));
        return;
    }
    const std::string id = j.get<std::string>();
    if (id.size() > LoadContext::kMaxReferenceLength) {
        ctx.Error("a reference may be at most " + std::to_string(LoadContext::kMaxReferenceLength) +
                  " characters long, found " + std::to_string(id.size()));
        return;
    }
    const std::string where = ctx.Where();
    const std::string prefix = ctx.idPrefix;
    std::string wanted = typeName;
    ctx.Defer([assign = std::move(assign), pick = std::move(pick), id, where, prefix, wanted](LoadContext& c) {
        Component* comp = c.FindComponentById(prefix + id);
        if (!comp && !prefix.empty()) comp = c.FindComponentById(id);
        if (!comp) {
            GameObject* g = c.FindObject(prefix + id);
            if (!g && !prefix.empty()) g = c.FindObject(id);
            if (!g) {
                c.Error("reference '" + id + "' (from " + where + ") does not name an object or component of this file");
                return;
            }
            comp = pick(*g);
            if (!comp) {
                c.Error("reference '" + id + "' (from " + where + "): object '" + g->name() + "' has no " + wanted);
                return;
            }
        }
        if (!assign(comp))
            c.Error("reference '" + id + "' (from " + where + ") names a component of the wrong type (" +
                    comp->TypeName() + ")");
    });
}

bool ReadBindings(const Json& j, std::vector<EventBinding>& out, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of event bindings, found " + JsonTypeName(j));
        return false;
    }
    out.clear();
    // Sized once up front, since the deferred fixes keep the address of each binding's target.
    out.resize(j.size());
    bool ok = true;
    ctx.BeginList(&out);
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.PushField(IndexLabel(i));
        const Json& b = j[i];
        // The contains checks must come first: operator[] on a const object requires the key to
        // exist.
        if (!b.is_object() || !b.contains("target") || !b.contains("action") || !b["action"].is_string()) {
            ctx.Error("an event binding needs \"target\" and \"action\"");
            ok = false;
            ctx.PopField();
            // The refused entry stays in the list with its default values, so later positions
            // still match the JSON.
            continue;
        }
        EventBinding& eb = out[i];
        eb.action = b["action"].get<std::string>();
        if (b.contains("component") && b["component"].is_string()) eb.component = b["component"].get<std::string>();
        if (b.contains("value")) eb.argument = b["value"];
        // "SetActive" is the one action that needs no component, and its value may be left out.
        // Other actions need a component type with a registered method of that name.
        if (eb.action == "SetActive" && !eb.argument.value().is_null() && !eb.argument.value().is_boolean()) {
            ctx.Error("\"SetActive\" takes a boolean \"value\"");
            ok = false;
        } else if (eb.action != "SetActive" && eb.component.empty()) {
            ctx.Error("binding \"" + eb.action + "\" needs a \"component\" type");
            ok = false;
        } else if (eb.action != "SetActive" && !MethodRegistry::Find(eb.component, eb.action)) {
            ctx.Error("no method '" + eb.component + "." + eb.action + "' can be bound from content");
            ok = false;
        }
        // The id text is kept beside the handle because WriteBindings writes it back.
        if (b["target"].is_string()) eb.targetName = b["target"].get<std::string>();
        DeferObjectRef(b["target"], eb.target, ctx);
        ctx.PopField();
    }
    ctx.EndList();
    return ok;
}

void WriteBindings(const std::vector<EventBinding>& bindings, Json& a) {
    a = Json::array();
    for (auto& b : bindings) {
        Json o = {{"target", b.targetName}, {"action", b.action}};
        // Component and value are left out when unset, which ReadBindings reads back as unset.
        if (!b.component.empty()) o["component"] = b.component;
        if (!b.argument.value().is_null()) o["value"] = b.argument.value();
        a.push_back(o);
    }
}

}  // namespace engine
