#include "app/ContentLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The folder holding this program, from the kernel's link (not argv[0], which may be a bare
// name found on PATH); empty when it cannot be read.
fs::path ProgramDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

ContentLocation FindContentDir() {
    ContentLocation found;
    std::error_code ec;
    if (const char* env = std::getenv("ZEN_CONTENT_DIR"); env && *env) {
        // Set on purpose: a wrong value is reported, not silently replaced by another folder.
        if (fs::is_directory(env, ec)) found.dir = env;
        else found.lookedIn = std::string("$ZEN_CONTENT_DIR = ") + env + ", which is not a folder";
        return found;
    }
    const fs::path programDir = ProgramDir();
    if (!programDir.empty()) {
        const fs::path installed = (programDir / ".." / "share" / "zentaro" / "content").lexically_normal();
        if (fs::is_directory(installed, ec)) {
            found.dir = installed.string();
            return found;
        }
        found.lookedIn = installed.string();
    }
    if (SameFolder(programDir, ZEN_BUILD_PROGRAM_DIR) && fs::is_directory(ZEN_SOURCE_CONTENT_DIR, ec)) {
        found.dir = ZEN_SOURCE_CONTENT_DIR;
        return found;
    }
    if (found.lookedIn.empty()) found.lookedIn = "the program's folder (unknown)";
    return found;
}
