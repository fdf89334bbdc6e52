#pragma once
// Random identifiers for this install (tokens, install ids): drawn from the system's random
// source, never derived from the hardware, the machine or the user.

#include <cstddef>
#include <string>
#include <string_view>

namespace services {

// `bytes` random bytes as lower-case hex.
std::string RandomHex(std::size_t bytes);
// The id stored under `key`, made (RandomHex(16)) and stored on first use.
std::string StoredRandomId(std::string_view key);

}  // namespace services
