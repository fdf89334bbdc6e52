#pragma once
// Field reflection: how content (JSON) sets the authored fields of components, assets and
// nested records. Each type lists its fields once:
//
//   struct SpeedZone : engine::Component {
//       float limit = 40;
//       engine::Ref<engine::GameObject> arrow;
//       static void Describe(engine::Fields<SpeedZone>& f) {
//           f.Inherit<RuleChecker>();     // the base type's fields first
//           f("limit", &SpeedZone::limit);
//           f("arrow", &SpeedZone::arrow);
//       }
//   };
//   ZEN_COMPONENT(SpeedZone);   // in the .cpp: content may now say {"type": "SpeedZone", ...}
//
// Supported field types: bool, integers, float, double, std::string, enums (as integers),
// glm::vec2/3/4, glm::quat (Euler degrees [x,y,z] or [x,y,z,w]), std::vector of any supported
// type, nested records that have their own Describe, Ref<GameObject> and Ref<SomeComponent>
// (an id string: an object's "id", "id/child/path", or a component's "id"), AssetRef<T> (an
// asset id, see Assets.h), SerializedEvent<...> (a list of bindings) and any type with a
// FieldCodec specialisation. A missing member keeps the field's default; a member of the wrong
// type is reported (file, object, field) and also keeps the default.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

namespace engine {

// FieldCodec<V> (declared in ReflectionFwd.h): the codec for one field type. Read returns false
// (after ctx.Error) when the JSON does not fit.

// Has `static void Describe(Fields<T>&)` (other Describe overloads, e.g. for stored records,
// do not count).
template <typename T>
concept Describable = requires(Fields<T>& f) { T::Describe(f); };

template <typename T>
class Fields {
public:
    struct Entry {
        std::string name;
        std::function<bool(T&, const Json&, LoadContext&)> read;
        std::function<Json(const T&)> write;
    };

    template <typename V>
    Fields& operator()(const char* name, V T::*member) {
        entries_.push_back({name,
                            [member](T& obj, const Json& j, LoadContext& ctx) {
                                return FieldCodec<V>::Read(j, obj.*member, ctx);
                            },
                            [member](const T& obj) { return FieldCodec<V>::Write(obj.*member); }});
        return *this;
    }
    // Adds the fields of a base type (its Describe runs first).
    template <typename B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        Fields<B> base;
        B::Describe(base);
        for (auto& e : base.entries()) {
            auto r = e.read;
            auto w = e.write;
            entries_.push_back({e.name, [r](T& obj, const Json& j, LoadContext& ctx) { return r(obj, j, ctx); },
                                [w](const T& obj) { return w(obj); }});
        }
    }
    const std::vector<Entry>& entries() const { return entries_; }

    // Applies every known member of `j` to `obj`; unknown members are reported as errors when
    // `strict` (content), ignored otherwise. Returns false if any field failed.
    static bool Apply(T& obj, const Json& j, LoadContext& ctx, bool strict, const char* reservedKeys[] = nullptr);
    static Json Write(const T& obj);
    static const Fields& Table() {
        static const Fields table = [] {
            Fields f;
            if constexpr (Describable<T>) T::Describe(f);
            return f;
        }();
        return table;
    }

private:
    std::vector<Entry> entries_;
};

bool IsReservedKey(const std::string& key, const char* reservedKeys[]);

template <typename T>
bool Fields<T>::Apply(T& obj, const Json& j, LoadContext& ctx, bool strict, const char* reservedKeys[]) {
    if (!j.is_object()) {
        ctx.Error("expected an object");
        return false;
    }
    bool ok = true;
    const Fields& table = Table();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Keys the loader owns ("type", "id", ...) are never fields, even if a field shares the name.
        if (IsReservedKey(it.key(), reservedKeys)) continue;
        const Entry* entry = nullptr;
        for (auto& e : table.entries_)
            if (e.name == it.key()) entry = &e;
        if (!entry) {
            if (strict) {
                ctx.PushField(it.key());
                ctx.Error("unknown field");
                ctx.PopField();
                ok = false;
            }
            continue;
        }
        ctx.PushField(it.key());
        if (!entry->read(obj, it.value(), ctx)) ok = false;
        ctx.PopField();
    }
    return ok;
}

template <typename T>
Json Fields<T>::Write(const T& obj) {
    Json out = Json::object();
    for (auto& e : Table().entries_) out[e.name] = e.write(obj);
    return out;
}

// ---- codecs -------------------------------------------------------------------------------

std::string JsonTypeName(const Json& j);
// "[3]": the label of a list element in messages.
std::string IndexLabel(std::size_t i);

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, LoadContext& ctx);
    static Json Write(bool v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, LoadContext& ctx);
    static Json Write(const std::string& v) { return v; }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        // Compared as long double, which holds every 64-bit integer and every double exactly
        // enough to tell "out of range" apart from "fits".
        long double x;
        if (j.is_number_unsigned())
            x = static_cast<long double>(j.get<unsigned long long>());
        else if (j.is_number_integer())
            x = static_cast<long double>(j.get<long long>());
        else if (j.is_number_float())
            x = static_cast<long double>(j.get<double>());
        else {
            ctx.Error("expected an integer, found " + JsonTypeName(j));
            return false;
        }
        if (x != std::floor(x)) {
            ctx.Error("expected an integer, found a number with a fraction");
            return false;
        }
        if (x < static_cast<long double>(std::numeric_limits<V>::min()) ||
            x > static_cast<long double>(std::numeric_limits<V>::max())) {
            ctx.Error("integer out of range for this field");
            return false;
        }
        v = static_cast<V>(x);
        return true;
    }
    static Json Write(V v) { return v; }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        if (j.is_number()) {
            const double d = j.get<double>();
            if (std::abs(d) > static_cast<double>(std::numeric_limits<V>::max())) {
                ctx.Error("number out of range for this field");
                return false;
            }
            v = static_cast<V>(d);
            return true;
        }
        ctx.Error("expected a number, found " + JsonTypeName(j));
        return false;
    }
    static Json Write(V v) { return v; }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            // Read as the underlying integer, so that a value it cannot hold is an error.
            std::underlying_type_t<V> raw{};
            if (!FieldCodec<std::underlying_type_t<V>>::Read(j, raw, ctx)) return false;
            v = static_cast<V>(raw);
            return true;
        }
        ctx.Error("expected an enumeration value (integer), found " + JsonTypeName(j));
        return false;
    }
    static Json Write(V v) { return static_cast<long long>(v); }
};

bool ReadFloats(const Json& j, float* out, int n, LoadContext& ctx);
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        float f[N];
        if (!ReadFloats(j, f, N, ctx)) return false;
        for (int i = 0; i < N; ++i) v[i] = f[i];
        return true;
    }
    static Json Write(const V& v) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};
template <>
struct FieldCodec<glm::quat> {
    static bool Read(const Json& j, glm::quat& v, LoadContext& ctx);
    static Json Write(const glm::quat& v);
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static bool Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list, found " + JsonTypeName(j));
            return false;
        }
        // Sized once so that deferred reference fixes keep valid element addresses.
        v.clear();
        v.resize(j.size());
        bool ok = true;
        ctx.BeginList(&v);
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.PushField(IndexLabel(i));
            if (!FieldCodec<V>::Read(j[i], v[i], ctx)) ok = false;
            ctx.PopField();
        }
        ctx.EndList();
        return ok;
    }
    static Json Write(const std::vector<V>& v) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<V>::Write(e));
        return a;
    }
};

// Nested plain records with their own Describe.
template <typename V>
struct FieldCodec<V, std::enable_if_t<Describable<V> && !std::is_base_of_v<Component, V>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) { return Fields<V>::Apply(v, j, ctx, true); }
    static Json Write(const V& v) { return Fields<V>::Write(v); }
};

// References to objects and components of the same file.
void DeferObjectRef(const Json& j, Ref<GameObject>& ref, LoadContext& ctx);
void DeferComponentRef(const Json& j, LoadContext& ctx, std::function<bool(Component*)> assign,
                       std::function<Component*(GameObject&)> pick, const std::string& typeName);

template <>
struct FieldCodec<Ref<GameObject>> {
    static bool Read(const Json& j, Ref<GameObject>& v, LoadContext& ctx) {
        DeferObjectRef(j, v, ctx);
        return true;
    }
    static Json Write(const Ref<GameObject>& v) { return v ? Json(v->name()) : Json(nullptr); }
};
template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Read(const Json& j, Ref<C>& v, LoadContext& ctx) {
        DeferComponentRef(
            j, ctx,
            [&v](Component* c) {
                C* t = dynamic_cast<C*>(c);
                v = t;
                return t != nullptr;
            },
            [](GameObject& g) -> Component* { return g.GetComponent<C>(); }, ShortTypeName(typeid(C)));
        return true;
    }
    static Json Write(const Ref<C>& v) { return v ? Json(v->name()) : Json(nullptr); }
};

// Authored event bindings.
bool ReadBindings(const Json& j, std::vector<EventBinding>& out, LoadContext& ctx);
Json WriteBindings(const std::vector<EventBinding>& b);
template <typename... A>
struct FieldCodec<SerializedEvent<A...>> {
    static bool Read(const Json& j, SerializedEvent<A...>& v, LoadContext& ctx) {
        return ReadBindings(j, v.bindings(), ctx);
    }
    static Json Write(const SerializedEvent<A...>& v) { return WriteBindings(v.bindings()); }
};

// Asset references: an asset id (see Assets.h).
template <typename T>
struct FieldCodec<AssetRef<T>> {
    static bool Read(const Json& j, AssetRef<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return true;
        }
        if (!j.is_string()) {
            ctx.Error("expected an asset id (string), found " + JsonTypeName(j));
            return false;
        }
        auto p = AssetDatabase::Load<T>(j.get<std::string>(), &ctx);
        v = AssetRef<T>(p);
        return static_cast<bool>(p);
    }
    static Json Write(const AssetRef<T>& v) { return v ? Json(v.id()) : Json(nullptr); }
};

}  // namespace engine
