#pragma once
// Shared set-up of the fuzz targets: quiet logging, the content folder, and a scratch file in
// memory-backed storage for the parsers that read files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process: logging off below errors (and errors not printed), content root set.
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
