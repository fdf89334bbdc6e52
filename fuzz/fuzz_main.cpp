// The libFuzzer entry points of the one fuzz program: picks the target once, by the program's
// name ("fuzz_json" runs the json target) or by ZEN_FUZZ_TARGET, and hands every input to it.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"

namespace fuzz {
namespace {
std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}
Target chosen = nullptr;
}  // namespace

bool Register(const char* name, Target target) {
    Targets()[name] = target;
    return true;
}
}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string name;
    if (const char* env = std::getenv("ZEN_FUZZ_TARGET"); env && *env) {
        name = env;
    } else if (*argc > 0) {
        name = (*argv)[0];
        if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        if (name.rfind("fuzz_", 0) == 0) name.erase(0, 5);
    }
    const auto it = fuzz::Targets().find(name);
    if (it == fuzz::Targets().end()) {
        std::fprintf(stderr, "zen_fuzz: no target '%s'; set ZEN_FUZZ_TARGET to one of:", name.c_str());
        for (const auto& [n, t] : fuzz::Targets()) std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    fuzz::chosen = it->second;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::chosen(data, size);
}
