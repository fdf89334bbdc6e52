#pragma once
// Field reflection, declarations only (cheap: no nlohmann/json, no templates to instantiate).
//
// Which header to include:
//   - ReflectionFwd.h (this one) in a header that declares `static void Describe(Fields<T>& f);`
//     (or defines an empty one), names LoadContext or Json only by reference, or declares a
//     FieldCodec whose Read/Write are defined in a .cpp.
//   - Reflection.h (the full header, with nlohmann/json) in the .cpp that defines Describe,
//     registers a type (ZEN_COMPONENT, ZEN_ASSET) or reads and writes Json values; in a header only
//     when it defines a codec template (see rules/InterfaceRef.h) or an inline Describe body.
// A type's codec (FieldCodec specialisation) lives next to the type, so every unit that sees the
// type sees its codec too.

#include <nlohmann/json_fwd.hpp>

#define ZEN_CONCAT_INNER(a, b) a##b
#define ZEN_CONCAT(a, b) ZEN_CONCAT_INNER(a, b)

namespace engine {

using Json = nlohmann::json;

class LoadContext;

// Codec for one field type (Reflection.h has the codecs of the built-in field types).
template <typename V, typename Enable = void>
struct FieldCodec;

template <typename T>
class Fields;

}  // namespace engine
