// The one JSON reader: any bytes give a value or an error, never an exception or a deep value.
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/JsonRead.h"
#include "fuzz/FuzzSupport.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    nlohmann::json j;
    std::string error;
    std::vector<std::string> warnings;
    const bool ok = engine::ParseJson(fuzz::Text(data, size), "fuzz", j, error, &warnings);
    if (ok == !error.empty() && ok) std::abort();  // success leaves no error behind
    if (ok) {
        nlohmann::json copy = j;  // recursive copy and dump stay within the depth limit
        (void)copy.dump();
    }
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(json, Run);
