/*
 * Checks an address, then starts the opener program with it as a separate process and returns
 * without waiting for it. The program name lives in one static slot shared by all callers, so a
 * change applies to the next open. Success means only that the process started, since its exit
 * status is not looked at.
 */
#include "engine/sdk/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::sdk {
namespace {
std::string& ProgramSlot() {
    static std::string program = "xdg-open";
    return program;
}
}  // namespace

void UrlOpener::SetProgram(std::string program) { ProgramSlot() = std::move(program); }
const std::string& UrlOpener::Program() { return ProgramSlot(); }

bool UrlOpener::IsAcceptable(const std::string& url, bool allowHttp) {
    std::size_t scheme = 0;
    if (url.rfind("https://", 0) == 0) scheme = 8;
    else if (allowHttp && url.rfind("http://", 0) == 0) scheme = 7;
    if (scheme == 0) return false;
    const std::string rest = url.substr(scheme);
    if (rest.empty() || rest[0] == '/' || rest[0] == '-') return false;
    // Unsigned, so UTF-8 bytes from 0x80 up are not taken as negative and refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url, std::string& error, bool allowHttp) {
    if (!IsAcceptable(url, allowHttp)) {
        error = std::string(allowHttp ? "only http(s)" : "only https") + " addresses without spaces are opened, not '" + url + "'";
        return false;
    }
    // argv needs writable char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = Program();
    std::string argument = url;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = "could not start " + program + ": " + std::strerror(rc);
        return false;
    }
    // Collected off the main thread, so the opener never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    Log::Info("Opened {} with {}", url, program);
    return true;
}

}  // namespace engine::sdk
