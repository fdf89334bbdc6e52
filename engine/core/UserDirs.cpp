/*
 * Builds the game's per-user folder paths from the environment, falling back to the user database;
 * Base consults Home only when its variable holds no absolute path, and both report failure with
 * an empty path.
 */
#include "engine/core/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

std::filesystem::path UserDirs::Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // No HOME (a service or a stripped environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest, so 16384 bytes stand in. The strings of pw
    // live in buf.
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    return {};
}

std::filesystem::path UserDirs::Base(const char* variable, const char* underHome) {
    if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "zentaro";
    const std::filesystem::path home = Home();
    if (home.empty()) return {};
    return home / underHome / "zentaro";
}

}  // namespace engine
