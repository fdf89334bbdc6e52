#pragma once
// Local HTTP servers for network tests: everything listens on 127.0.0.1 on a free port, records
// what it received, and stops when the object goes. httplib.h stays inside LocalHttpServer.cpp
// (it is slow to compile), so tests include only this header.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testnet {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string Header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Sends the body one byte at a time with this pause between bytes (0: all at once).
    std::chrono::milliseconds dripInterval{0};
    // Waits this long before answering (the handler checks for the server stopping meanwhile).
    std::chrono::milliseconds delay{0};
};

// A plain reply with this status and body.
inline Reply Answer(int status, std::string body) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Handlers for GET and POST on a path ("/config"). Unhandled paths answer 404.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    int port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    std::vector<ReceivedRequest> Received() const;
    std::size_t CountFor(const std::string& path) const;
    // Waits up to `timeout` (real time) until `count` requests for `path` arrived.
    bool WaitForCount(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Listens on 127.0.0.1 and never accepts: connections complete (the kernel queues them) and then
// nothing is ever read or written.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

// A 127.0.0.1 port with nothing listening on it (connections are refused).
int UnusedPort();

}  // namespace testnet
