#pragma once
// RemoteData: one entry of RemoteConfigController's list: a remote key, its current value as
// text, and whether a newly fetched value waits for the next start (lazyLoad).
//
// RemoteValue: a remote value parsed by type (a boolean, else a 64-bit integer, else the text),
// and its text form ("True"/"False", the plain decimal, or the text itself).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Reflection.h"

struct RemoteValue {
    std::variant<bool, std::int64_t, std::string> value;

    // Case-insensitive "true"/"false" is a boolean; else a whole number that fits 64 bits is an
    // integer ("007" is 7); else the text. Surrounding blanks are ignored by the first two.
    static RemoteValue Parse(std::string_view text);
    std::string Text() const;
    // "Boolean", "Long" or "String", as the apply log names them.
    const char* KindName() const;
};

struct RemoteData {
    std::string key;
    std::string value;
    bool lazyLoad = false;

    RemoteData() = default;
    RemoteData(std::string k, std::string v, bool lazy = false) : key(std::move(k)), value(std::move(v)), lazyLoad(lazy) {}
    RemoteData(std::string k, const char* v, bool lazy = false) : RemoteData(std::move(k), std::string(v), lazy) {}
    RemoteData(std::string k, bool v, bool lazy = false) : RemoteData(std::move(k), RemoteValue{v}.Text(), lazy) {}
    RemoteData(std::string k, std::int64_t v, bool lazy = false)
        : RemoteData(std::move(k), RemoteValue{v}.Text(), lazy) {}
    RemoteData(std::string k, int v, bool lazy = false) : RemoteData(std::move(k), std::int64_t{v}, lazy) {}

    static void Describe(engine::Fields<RemoteData>& f) {
        f("key", &RemoteData::key);
        f("value", &RemoteData::value);
        f("lazyLoad", &RemoteData::lazyLoad);
    }
};
