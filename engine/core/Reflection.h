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
//
// This header does not include the JSON library, and describing or registering a type
// instantiates no JSON code: a table entry holds the field's name, where the field sits in the
// object and a pointer to its type-erased codec (FieldOps). The codecs of composite types
// (lists, references, nested records, enums) are JSON-free glue over the non-template helpers
// in Reflection.cpp, which are the only place that looks into a JSON value. (Before, every
// Describe instantiated nlohmann's templates through std::function wrappers, which cost each of
// ~400 units about 4 s.) Code that builds or inspects Json values includes nlohmann/json.hpp
// itself.
//
// A FieldCodec<V> specialisation for a type of our own has
//     static bool Read(const Json& j, V& v, LoadContext& ctx);   // false after ctx.Error
//     static void Write(const V& v, Json& out);
// declared next to the type and defined in a .cpp (see LayerMask.h). The older form
// `static Json Write(const V&)` still works, but every unit that describes a field of that type
// then needs nlohmann/json.hpp.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

namespace engine {

// Has `static void Describe(Fields<T>&)` (other Describe overloads, e.g. for stored records,
// do not count).
template <typename T>
concept Describable = requires(Fields<T>& f) { T::Describe(f); };

// The codec of one field type with its type erased: what a table entry calls.
struct FieldOps {
    bool (*read)(const Json& j, void* value, LoadContext& ctx);
    void (*write)(const void* value, Json& out);
};

template <typename V>
bool ReadFieldVia(const Json& j, void* value, LoadContext& ctx) {
    return FieldCodec<V>::Read(j, *static_cast<V*>(value), ctx);
}
template <typename V>
void WriteFieldVia(const void* value, Json& out) {
    const V& v = *static_cast<const V*>(value);
    if constexpr (requires(Json& o) { FieldCodec<V>::Write(v, o); })
        FieldCodec<V>::Write(v, out);
    else
        out = FieldCodec<V>::Write(v);  // a codec returning Json: this unit needs nlohmann/json.hpp
}
// The type-erased codec of V (one object per type).
template <typename V>
inline constexpr FieldOps kFieldOps{&ReadFieldVia<V>, &WriteFieldVia<V>};

// The field table of one type, free of the type: entries in Describe order, each an own field or
// the table of a base type (Inherit). Reading and writing live in Reflection.cpp.
class FieldTable {
public:
    // Storage for a data member pointer (the same size for every class and member type).
    struct Dummy;
    using MemberSlot = unsigned char[sizeof(int Dummy::*)];

    struct Item {
        std::string name;                        // own field; empty for a base
        const FieldOps* ops = nullptr;           // own field: its codec
        void* (*locate)(void* object, const void* slot) = nullptr;  // own field: its address
        alignas(int Dummy::*) MemberSlot slot{};                     // own field: the member pointer
        const FieldTable* base = nullptr;        // base: its table
        void* (*toBase)(void* object) = nullptr;  // base: the object as the base type
    };

    void AddField(const char* name, const FieldOps* ops, void* (*locate)(void*, const void*), const void* slot);
    void AddBase(const FieldTable* base, void* (*toBase)(void*));

    // Applies every known member of `j` to `object`; unknown members are reported as errors when
    // `strict` (content), ignored otherwise. The last field of a name wins (a derived type's field
    // over its base's). Returns false if any field failed.
    bool Apply(void* object, const Json& j, LoadContext& ctx, bool strict, const char* reservedKeys[]) const;
    // Writes every field into `out` (made an object).
    void Write(const void* object, Json& out) const;

private:
    // The last field called `name` and the object it is a member of (`object` adjusted to it).
    const Item* Find(const std::string& name, void*& object) const;
    void WriteInto(const void* object, Json& out) const;

    std::vector<Item> items_;
};

template <typename T, typename V>
void* LocateMember(void* object, const void* slot) {
    V T::*member;
    std::memcpy(&member, slot, sizeof member);
    return &(static_cast<T*>(object)->*member);
}
template <typename T, typename B>
void* UpcastObject(void* object) {
    return static_cast<B*>(static_cast<T*>(object));
}
template <typename T, auto Member>
void* LocateRecord(void* object) {
    return &(static_cast<T*>(object)->*Member);
}

template <typename T>
class Fields {
public:
    template <typename V>
    Fields& operator()(const char* name, V T::*member) {
        static_assert(sizeof member == sizeof(FieldTable::MemberSlot), "unexpected member pointer size");
        table_.AddField(name, &kFieldOps<V>, &LocateMember<T, V>, &member);
        return *this;
    }
    // Adds the fields of a base type (its Describe runs first).
    template <typename B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        static_assert(Describable<B>, "Inherit<B>() needs B to have a static Describe(Fields<B>&)");
        table_.AddBase(&Fields<B>::Table().table_, &UpcastObject<T, B>);
    }
    // Adds the fields of a member record (a type with its own Describe) as this type's own,
    // under the same keys: a component that keeps its authored values in a settings struct
    // still reads them from its flat content (`f.Flatten<&WheelCollider::settings_>()`).
    template <auto Member>
    void Flatten() {
        using V = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
        static_assert(Describable<V>, "Flatten<&T::m>() needs m's type to have a static Describe(Fields<V>&)");
        table_.AddBase(&Fields<V>::Table().table_, &LocateRecord<T, Member>);
    }

    // Applies every known member of `j` to `obj`; unknown members are reported as errors when
    // `strict` (content), ignored otherwise. Returns false if any field failed.
    static bool Apply(T& obj, const Json& j, LoadContext& ctx, bool strict, const char* reservedKeys[] = nullptr) {
        return Table().table_.Apply(&obj, j, ctx, strict, reservedKeys);
    }
    static void Write(const T& obj, Json& out) { Table().table_.Write(&obj, out); }
    static const Fields& Table() {
        static const Fields table = [] {
            Fields f;
            if constexpr (Describable<T>) T::Describe(f);
            return f;
        }();
        return table;
    }

private:
    template <typename>
    friend class Fields;
    FieldTable table_;
};

bool IsReservedKey(const std::string& key, const char* reservedKeys[]);

// ---- codecs -------------------------------------------------------------------------------
// The JSON work of the built-in codecs, in Reflection.cpp.

std::string JsonTypeName(const Json& j);
// "[3]": the label of a list element in messages.
std::string IndexLabel(std::size_t i);

// An integer in [min, max] (compared as long double, which holds every 64-bit integer and every
// double exactly enough to tell "out of range" apart from "fits"). A plain integer field also
// takes a number without a fraction (3.0); an `enumeration` takes integers only.
bool ReadIntegerField(const Json& j, long double min, long double max, bool enumeration, long double& out,
                      LoadContext& ctx);
// A number whose magnitude is at most maxAbs.
bool ReadNumberField(const Json& j, double maxAbs, double& out, LoadContext& ctx);
bool ReadFloats(const Json& j, float* out, int n, LoadContext& ctx);
// null (isNull), or a string into `id`; anything else is reported and gives false.
bool ReadIdString(const Json& j, const char* what, std::string& id, bool& isNull, LoadContext& ctx);

void WriteInteger(long long v, Json& out);
void WriteUnsigned(unsigned long long v, Json& out);
void WriteNumber(double v, Json& out);
void WriteFloats(const float* v, int n, Json& out);
void WriteString(const std::string& v, Json& out);
void WriteNull(Json& out);
// The object's or component's name, or null.
inline void WriteNameOrNull(const std::string* name, Json& out) { name ? WriteString(*name, out) : WriteNull(out); }

// How the list codec reaches the elements of one std::vector type.
struct ListAccess {
    std::size_t (*size)(const void* list);
    void (*reset)(void* list, std::size_t n);  // clear, then n default elements
    void* (*at)(void* list, std::size_t i);
    const void* (*atConst)(const void* list, std::size_t i);
};
bool ReadList(const Json& j, void* list, const ListAccess& access, const FieldOps& element, LoadContext& ctx);
void WriteList(const void* list, const ListAccess& access, const FieldOps& element, Json& out);

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, LoadContext& ctx);
    static void Write(bool v, Json& out);
};
template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, LoadContext& ctx);
    static void Write(const std::string& v, Json& out) { WriteString(v, out); }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        long double x;
        if (!ReadIntegerField(j, static_cast<long double>(std::numeric_limits<V>::min()),
                              static_cast<long double>(std::numeric_limits<V>::max()), false, x, ctx))
            return false;
        v = static_cast<V>(x);
        return true;
    }
    static void Write(V v, Json& out) {
        if constexpr (std::is_signed_v<V>)
            WriteInteger(v, out);
        else
            WriteUnsigned(v, out);
    }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        double d;
        if (!ReadNumberField(j, static_cast<double>(std::numeric_limits<V>::max()), d, ctx)) return false;
        v = static_cast<V>(d);
        return true;
    }
    static void Write(V v, Json& out) { WriteNumber(static_cast<double>(v), out); }
};
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    // Read as the underlying integer, so that a value it cannot hold is an error.
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        using U = std::underlying_type_t<V>;
        long double x;
        if (!ReadIntegerField(j, static_cast<long double>(std::numeric_limits<U>::min()),
                              static_cast<long double>(std::numeric_limits<U>::max()), true, x, ctx))
            return false;
        v = static_cast<V>(static_cast<U>(x));
        return true;
    }
    static void Write(V v, Json& out) { WriteInteger(static_cast<long long>(v), out); }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Read(const Json& j, V& v, LoadContext& ctx) {
        float f[N];
        if (!ReadFloats(j, f, N, ctx)) return false;
        for (int i = 0; i < N; ++i) v[i] = f[i];
        return true;
    }
    static void Write(const V& v, Json& out) {
        float f[N];
        for (int i = 0; i < N; ++i) f[i] = v[i];
        WriteFloats(f, N, out);
    }
};
template <>
struct FieldCodec<glm::quat> {
    static bool Read(const Json& j, glm::quat& v, LoadContext& ctx);
    static void Write(const glm::quat& v, Json& out);
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static_assert(!std::is_same_v<V, bool>, "std::vector<bool> has no addressable elements: use std::vector<char>");
    using List = std::vector<V>;
    static constexpr ListAccess kAccess{
        [](const void* l) { return static_cast<const List*>(l)->size(); },
        [](void* l, std::size_t n) {
            // Sized once so that deferred reference fixes keep valid element addresses.
            auto& list = *static_cast<List*>(l);
            list.clear();
            list.resize(n);
        },
        [](void* l, std::size_t i) -> void* { return &(*static_cast<List*>(l))[i]; },
        [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const List*>(l))[i]; }};
    static bool Read(const Json& j, List& v, LoadContext& ctx) { return ReadList(j, &v, kAccess, kFieldOps<V>, ctx); }
    static void Write(const List& v, Json& out) { WriteList(&v, kAccess, kFieldOps<V>, out); }
};

// Nested plain records with their own Describe.
template <typename V>
struct FieldCodec<V, std::enable_if_t<Describable<V> && !std::is_base_of_v<Component, V>>> {
    static bool Read(const Json& j, V& v, LoadContext& ctx) { return Fields<V>::Apply(v, j, ctx, true); }
    static void Write(const V& v, Json& out) { Fields<V>::Write(v, out); }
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
    static void Write(const Ref<GameObject>& v, Json& out) { WriteNameOrNull(v ? &v->name() : nullptr, out); }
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
    static void Write(const Ref<C>& v, Json& out) { WriteNameOrNull(v ? &v->name() : nullptr, out); }
};

// Authored event bindings.
bool ReadBindings(const Json& j, std::vector<EventBinding>& out, LoadContext& ctx);
void WriteBindings(const std::vector<EventBinding>& b, Json& out);
template <typename... A>
struct FieldCodec<SerializedEvent<A...>> {
    static bool Read(const Json& j, SerializedEvent<A...>& v, LoadContext& ctx) {
        return ReadBindings(j, v.bindings(), ctx);
    }
    static void Write(const SerializedEvent<A...>& v, Json& out) { WriteBindings(v.bindings(), out); }
};

// Asset references: an asset id (see Assets.h).
template <typename T>
struct FieldCodec<AssetRef<T>> {
    static bool Read(const Json& j, AssetRef<T>& v, LoadContext& ctx) {
        std::string id;
        bool isNull = false;
        if (!ReadIdString(j, "an asset id", id, isNull, ctx)) return false;
        if (isNull) {
            v = {};
            return true;
        }
        auto p = AssetDatabase::Load<T>(id, &ctx);
        v = AssetRef<T>(p);
        return static_cast<bool>(p);
    }
    static void Write(const AssetRef<T>& v, Json& out) {
        if (v)
            WriteString(v.id(), out);
        else
            WriteNull(out);
    }
};

}  // namespace engine
