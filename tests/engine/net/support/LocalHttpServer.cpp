/*
 * Runs small HTTP servers inside the test process. LocalHttpServer listens on a background thread;
 * each handled request is recorded under a mutex, waiters are woken, and the test's handler then
 * builds the reply, which can be delayed or dripped out byte by byte. Handlers run on the server's
 * threads, so state they share with a test needs its own protection. SilentServer and UnusedPort
 * use bare sockets instead, to imitate a host that never answers and one that refuses connections.
 */
#include "tests/engine/net/support/LocalHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testnet {

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Binds to port 0 on the loopback address, which makes the kernel choose a free port; PortOf reads
// the choice back. The caller owns the returned descriptor. A failed bind closes the socket and
// returns -1.
int BoundSocket(bool listenToo) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    if (listenToo) ::listen(fd, 16);
    return fd;
}

int PortOf(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}
}  // namespace

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<ReceivedRequest> received;

    void Record(const httplib::Request& req) {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        // Names are lowered because ReceivedRequest::Header compares them exactly. If a header is
        // repeated, the last value replaces the earlier ones.
        for (const auto& [k, v] : req.headers) r.headers[Lower(k)] = v;
        {
            std::lock_guard lock(mutex);
            received.push_back(std::move(r));
        }
        changed.notify_all();
    }

    // Sleeps up to `d`, waking early when the server stops; false when it stopped.
    bool Pause(std::chrono::milliseconds d) {
        const auto until = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < until) {
            if (stopping) return false;
            // Sleeping in 10 ms slices bounds how long a paused handler can hold up the
            // destructor.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !stopping;
    }

    void Answer(const Handler& handler, const httplib::Request& req, httplib::Response& res) {
        Record(req);
        ReceivedRequest last;
        {
            std::lock_guard lock(mutex);
            last = received.back();
        }
        Reply reply = handler(last);
        // The request was recorded before this wait, so a test can see that it arrived while the
        // answer is still held back.
        if (reply.delay.count() > 0 && !Pause(reply.delay)) return;
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        if (reply.dripInterval.count() > 0) {
            // The provider runs after this function has returned and the reply is gone, so it
            // shares ownership of the body.
            auto body = std::make_shared<std::string>(reply.body);
            const auto interval = reply.dripInterval;
            res.set_content_provider(body->size(), reply.contentType,
                                     [this, body, interval](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first byte goes out at once and each later one
                                         // waits first: 3 bytes at 1000 ms take about 2 seconds.
                                         // Returning false ends the transfer when the server is
                                         // stopping.
                                         if (offset > 0 && !Pause(interval)) return false;
                                         sink.write(body->data() + offset, 1);
                                         return true;
                                     });
        } else {
            res.set_content(reply.body, reply.contentType.c_str());
        }
    }
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    impl_->server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known as soon as the constructor
    // returns.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    // Set before stopping, so that paused handlers give up and the join does not wait out their
    // full delay.
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LocalHttpServer::Get(const std::string& path, Handler handler) {
    impl_->server.Get(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
        impl_->Answer(handler, req, res);
    });
}

void LocalHttpServer::Post(const std::string& path, Handler handler) {
    impl_->server.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
        impl_->Answer(handler, req, res);
    });
}

int LocalHttpServer::port() const { return impl_->port; }

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::vector<ReceivedRequest> LocalHttpServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t LocalHttpServer::CountFor(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::size_t n = 0;
    for (const ReceivedRequest& r : impl_->received) n += r.path == path;
    return n;
}

bool LocalHttpServer::WaitForCount(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // The condition is checked before waiting, so requests that have already arrived count. The
    // lock is released during the wait, which lets Record add more.
    return impl_->changed.wait_for(lock, timeout, [&] {
        std::size_t n = 0;
        for (const ReceivedRequest& r : impl_->received) n += r.path == path;
        return n >= count;
    });
}

SilentServer::SilentServer() {
    fd_ = BoundSocket(true);
    port_ = fd_ >= 0 ? PortOf(fd_) : 0;
}

SilentServer::~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
}

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int UnusedPort() {
    const int fd = BoundSocket(false);
    // The port is free again once the socket closes. If binding failed, port 1 is returned
    // instead.
    const int port = fd >= 0 ? PortOf(fd) : 1;
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace testnet
