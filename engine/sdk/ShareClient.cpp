/*
 * Shares a picture by writing it to the pictures folder and copying the message to the clipboard.
 * The folder is looked up on each call, first in the user-dirs file and then as a fallback under
 * HOME. Saving and copying succeed or fail separately, and the result reports both.
 */
#include "engine/sdk/ShareClient.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::sdk {
namespace fs = std::filesystem;

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path) from user-dirs.dirs.
fs::path FromUserDirs(const fs::path& home) {
    const std::string configHome = Env("XDG_CONFIG_HOME");
    const fs::path config = configHome.empty() ? home / ".config" : fs::path(configHome);
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        static constexpr const char kKey[] = "XDG_PICTURES_DIR=";
        if (line.rfind(kKey, 0) != 0) continue;
        // sizeof counts the terminating null, hence the minus one.
        std::string value = line.substr(sizeof kKey - 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // For "$HOME/Pictures" the slash at index 5 is skipped too, leaving "Pictures": joining a
        // path that starts with a slash would discard the home part.
        if (value.rfind("$HOME", 0) == 0) return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}
}  // namespace

fs::path ShareClient::PicturesFolder() {
    const fs::path home = Env("HOME");
    fs::path dir = FromUserDirs(home);
    // A pictures folder set to the home folder itself means "not set" for xdg-user-dirs.
    if (dir.empty() || dir.lexically_normal() == (home / "").lexically_normal() || dir == home) dir = home / "Pictures";
    return dir;
}

ShareClient::Result ShareClient::Share(const Image& picture, const std::string& fileName, const std::string& text) {
    Result r;
    const fs::path dir = PicturesFolder();
    if (picture.empty()) {
        r.error = "the screen could not be captured";
    } else {
        std::error_code ec;
        fs::create_directories(dir, ec);
        const fs::path file = dir / fileName;
        // The folder error is checked first, so the message names the cause rather than the failed
        // write that would follow.
        if (ec) {
            r.error = "the pictures folder " + dir.string() + " could not be made (" + ec.message() + ")";
        } else if (!picture.SavePng(file.string())) {
            r.error = "the picture could not be written to " + dir.string() + " (is the folder writable?)";
        } else {
            r.saved = true;
            r.picture = file;
        }
    }
    // Runs even when saving failed. SDL's clipboard needs the video subsystem, so a run without it
    // leaves copied false.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) r.copied = true;
    if (!r.saved) Log::Warning("Share: {}", r.error);
    return r;
}

}  // namespace engine::sdk
