#pragma once
// JsonRecord: the JSON text of a stored record, driven by a one-line-per-field description.
//
// A record type lists its stored fields, in declaration order, in a static Describe function:
//
//     static void Describe(RecordFields<LevelSave>& f) {
//         f("levelName", &LevelSave::levelName);
//         f("totalStars", &LevelSave::totalStars);
//     }
//
// Writing gives one JSON object with a member per described field, in that order: booleans as
// true/false, integers and enumerations as integers, floats in their shortest form (0.35f is
// written 0.35, 1.0f as 1.0), strings quoted, std::vector as arrays and described records as nested
// objects. Reading overwrites only the fields whose member is present and of a usable type; a
// missing member keeps the record's constructor default, an unknown member is ignored and a member
// of the wrong type (or out of range) keeps its default and is reported by path (for example
// "Currencies[1].value"). A list is read whole or not at all: one unusable element keeps the list's
// default. Nothing here throws on bad text.
//
// An enumeration whose type offers `bool IsKnownValue(E)` (found next to the enum) only takes the
// values that function accepts; other stored values keep the default.

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

template <class T>
class RecordFields;

// A type that describes its stored fields (see above).
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(RecordFields<T>& fields) {
    T::Describe(fields);
};

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    template <DescribedRecord T>
    static Json ToJson(const T& record);
    // Compact JSON text; invalid UTF-8 in a string is replaced rather than thrown on.
    template <DescribedRecord T>
    static std::string ToText(const T& record);

    // Overwrites the fields of record found in the object json (see above); the paths of members
    // that could not be used are appended to problems, each prefixed with pathPrefix.
    template <DescribedRecord T>
    static void Read(const Json& json, T& record, std::vector<std::string>& problems,
                     const std::string& pathPrefix = {});
    // A default-constructed record overwritten from text; nothing when text is not a JSON object.
    template <DescribedRecord T>
    static std::optional<T> FromText(std::string_view text, std::vector<std::string>& problems);

    // One value of a described field (also used for list elements and nested records).
    template <class F>
    static Json WriteValue(const F& value);
    template <class F>
    static bool ReadValue(const Json& json, F& value, std::vector<std::string>& problems,
                          const std::string& path);

private:
    template <class F>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

    // A float converted so that its shortest decimal form survives: 0.35f becomes the double 0.35,
    // not 0.3499999940395355.
    static double ShortestDouble(float v) {
        if (!std::isfinite(v)) return static_cast<double>(v);
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        double d = 0;
        std::from_chars(buf, end, d);
        return d;
    }

    template <std::integral I>
    static bool ReadInteger(const Json& json, I& value);
};

// The visitor handed to Describe: writes fields into a JSON object or reads them from one.
template <class T>
class RecordFields {
public:
    template <class F, class C>
    requires std::derived_from<T, C>
    void operator()(const char* name, F C::*member) {
        if (source_ != nullptr) {
            (*out_)[name] = JsonRecord::WriteValue(source_->*member);
            return;
        }
        const auto it = in_->find(name);
        if (it == in_->end()) return;
        F value = target_->*member;  // a nested record starts from the current (default) value
        if (JsonRecord::ReadValue(*it, value, *problems_, *prefix_ + name))
            target_->*member = std::move(value);
        else
            problems_->push_back(*prefix_ + name);
    }

private:
    friend class JsonRecord;
    RecordFields(const T& source, JsonRecord::Json& out) : source_(&source), out_(&out) {}
    RecordFields(T& target, const JsonRecord::Json& in, std::vector<std::string>& problems,
                 const std::string& prefix)
        : target_(&target), in_(&in), problems_(&problems), prefix_(&prefix) {}

    const T* source_ = nullptr;
    JsonRecord::Json* out_ = nullptr;
    T* target_ = nullptr;
    const JsonRecord::Json* in_ = nullptr;
    std::vector<std::string>* problems_ = nullptr;
    const std::string* prefix_ = nullptr;
};

template <DescribedRecord T>
JsonRecord::Json JsonRecord::ToJson(const T& record) {
    Json out = Json::object();
    RecordFields<T> fields(record, out);
    T::Describe(fields);
    return out;
}

template <DescribedRecord T>
std::string JsonRecord::ToText(const T& record) {
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <DescribedRecord T>
void JsonRecord::Read(const Json& json, T& record, std::vector<std::string>& problems,
                      const std::string& pathPrefix) {
    if (!json.is_object()) return;
    const std::string prefix = pathPrefix.empty() ? std::string() : pathPrefix + ".";
    RecordFields<T> fields(record, json, problems, prefix);
    T::Describe(fields);
}

template <DescribedRecord T>
std::optional<T> JsonRecord::FromText(std::string_view text, std::vector<std::string>& problems) {
    Json json;
    std::string error;
    if (!engine::ParseJson(text, "", json, error) || !json.is_object()) return std::nullopt;
    T record{};
    Read(json, record, problems);
    return record;
}

template <class F>
JsonRecord::Json JsonRecord::WriteValue(const F& value) {
    if constexpr (std::is_same_v<F, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<F>) {
        return Json(static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::is_integral_v<F>) {
        return Json(value);
    } else if constexpr (std::is_same_v<F, float>) {
        return Json(ShortestDouble(value));
    } else if constexpr (std::is_same_v<F, double>) {
        return Json(value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        Json array = Json::array();
        for (const E& element : value) array.push_back(WriteValue<E>(element));
        return array;
    } else if constexpr (DescribedRecord<F>) {
        return ToJson(value);
    } else {
        static_assert(!sizeof(F),
                      "a stored field must be bool, a number, an enum, std::string, std::vector or a "
                      "record with a static Describe(RecordFields<T>&)");
    }
}

template <std::integral I>
bool JsonRecord::ReadInteger(const Json& json, I& value) {
    using Limits = std::numeric_limits<I>;
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        value = static_cast<I>(v);
        return true;
    }
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                return false;
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        }
        value = static_cast<I>(v);
        return true;
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part ("3.0") still names an integer.
        const double d = json.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(Limits::min()) ||
            d >= std::ldexp(1.0, Limits::digits))
            return false;
        value = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class F>
bool JsonRecord::ReadValue(const Json& json, F& value, std::vector<std::string>& problems,
                           const std::string& path) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<F>) {
        std::underlying_type_t<F> raw{};
        if (!ReadInteger(json, raw)) return false;
        const F e = static_cast<F>(raw);
        if constexpr (requires {
                          { IsKnownValue(e) } -> std::convertible_to<bool>;
                      }) {
            if (!IsKnownValue(e)) return false;
        }
        value = e;
        return true;
    } else if constexpr (std::is_integral_v<F>) {
        return ReadInteger(json, value);
    } else if constexpr (std::is_same_v<F, float>) {
        if (!json.is_number()) return false;
        const double d = json.get<double>();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        value = static_cast<float>(d);
        return true;
    } else if constexpr (std::is_same_v<F, double>) {
        if (!json.is_number()) return false;
        value = json.get<double>();
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!json.is_string()) return false;
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        if (!json.is_array()) return false;
        F list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            E element{};
            if (!ReadValue(json[i], element, problems, path + "[" + std::to_string(i) + "]")) return false;
            list.push_back(std::move(element));
        }
        value = std::move(list);
        return true;
    } else if constexpr (DescribedRecord<F>) {
        if (!json.is_object()) return false;
        Read(json, value, problems, path);
        return true;
    } else {
        static_assert(!sizeof(F),
                      "a stored field must be bool, a number, an enum, std::string, std::vector or a "
                      "record with a static Describe(RecordFields<T>&)");
    }
}
