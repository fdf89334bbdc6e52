/*
 * Sets a process up once for many inputs and gives parsers real files to read. Init fills the path
 * held by Dir, which WriteScratch and ScratchDir then use, so Init must come first.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace fuzz {
namespace {
std::string& Dir() {
    static std::string dir;
    return dir;
}
}  // namespace

void Init() {
    // The static's initializer runs the set-up on the first call only.
    static const bool done = [] {
        // Above every level: no line reaches the terminal (the parsers log every bad input, and
        // printing them costs more than the parsing).
        engine::Log::SetMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        engine::Log::SetCapture([](engine::LogLevel, std::string_view) {});
        const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        // The process id keeps parallel runs out of each other's files.
        Dir() = std::string(shm) + "/zen-fuzz-" + std::to_string(::getpid());
        std::filesystem::create_directories(Dir());
        std::filesystem::create_directories(Dir() + "/content/assets");
        std::filesystem::create_directories(Dir() + "/content/scenes");
        // Registered after Dir's string is built, so it runs before that string is destroyed. The
        // error code keeps a failed removal from throwing during exit.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Dir(), ec);
        });
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        return true;
    }();
    (void)done;
}

const std::string& ScratchDir() { return Dir(); }

std::string WriteScratch(const std::string& name, std::string_view bytes) {
    const std::string path = Dir() + "/" + name;
    // Truncation matters because names are reused: a shorter input must not keep the previous
    // one's tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
