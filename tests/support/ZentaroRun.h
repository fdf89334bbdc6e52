#pragma once
// Runs the `zentaro` program as a user does and hands back its exit code, its output and the
// JSON report it printed; scratch folders for its --data-dir and --content.

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace zentaro_test {

struct Result {
    int code = -1;
    std::string out;  // stdout and stderr together
};

inline std::string ReadStream(FILE* f) {
    std::string text;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) text.append(buf.data(), n);
    return text;
}

inline Result RunZentaro(const std::string& args) {
    // Appended in place: GCC 12 at -O1 reports a false -Warray-bounds on the inlined
    // `std::string&& + const char*` chain here.
    std::string cmd = ZEN_BINARY_DIR "/app/zentaro ";
    cmd += args;
    cmd += " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    r.out = ReadStream(p);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A shell command line's exit code, stdout and stderr, the two kept apart.
struct SplitResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline SplitResult RunSplit(const std::string& command) {
    SplitResult r;
    char errName[] = "/tmp/zen-stderr-XXXXXX";
    const int errFd = mkstemp(errName);
    if (errFd < 0) return r;
    close(errFd);
    FILE* p = popen(("(" + command + ") 2>" + errName).c_str(), "r");
    if (p) {
        r.out = ReadStream(p);
        const int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (FILE* e = fopen(errName, "r")) {
        r.err = ReadStream(e);
        fclose(e);
    }
    unlink(errName);
    return r;
}

// The JSON object printed on stdout (log lines come first: skip to the report's opening brace).
inline nlohmann::json ReportOf(const std::string& out) {
    const auto start = out.find("{\n");
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start), nullptr, false);
}

// An empty folder of its own for each name, removed when the value goes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("zen-run-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace zentaro_test
