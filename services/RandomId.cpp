/*
 * Makes random hex text and keeps one such id per preference key, so later calls return the same
 * id.
 */
#include "services/RandomId.h"

#include <random>

#include "engine/prefs/PlayerPrefs.h"

namespace services {

std::string RandomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string out;
    out.reserve(bytes * 2);
    for (std::size_t i = 0; i < bytes; ++i) {
        // One draw per byte, low eight bits only: 0xa7 becomes "a7".
        const unsigned v = source() & 0xffu;
        out += kDigits[v >> 4];
        out += kDigits[v & 0xfu];
    }
    return out;
}

std::string StoredRandomId(std::string_view key) {
    std::string id = engine::PlayerPrefs::GetString(key);
    // Missing or shorter text is replaced.
    if (id.size() >= 16) return id;
    id = RandomHex(16);
    engine::PlayerPrefs::SetString(key, id);
    return id;
}

}  // namespace services
