#pragma once
// Shared set-up of the fuzz targets: quiet logging, the content folder, and a scratch file in
// memory-backed storage for the parsers that read files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// All targets live in one program (one instrumented link instead of one per parser); the target
// is chosen by the program's name (a link called fuzz_<target>) or ZEN_FUZZ_TARGET.
using Target = int (*)(const std::uint8_t* data, std::size_t size);
bool Register(const char* name, Target target);

// Once per process: logging off (no line is printed), content root set.
void Init();
// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Writes the input to a scratch file named `name` under a per-process folder; returns its path.
std::string WriteScratch(const std::string& name, std::string_view bytes);
// The per-process scratch folder (created by Init).
const std::string& ScratchDir();

}  // namespace fuzz

#define ZEN_FUZZ_TARGET(name, fn) [[maybe_unused]] static const bool kFuzzTarget_##name = ::fuzz::Register(#name, fn)
