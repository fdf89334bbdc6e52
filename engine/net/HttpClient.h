#pragma once
// HttpClient: the game's HTTP client on libcurl. One worker thread drives every exchange with
// curl's multi interface; the main thread never waits on the network.
//
//   Send() hands a request to the worker and returns at once with an id.
//   Poll() (main thread, once a frame through Network) runs the callbacks of the exchanges that
//   ended since the last call, on the calling thread. Callbacks therefore never run on the worker,
//   and a game object that is gone by then is simply not called (Cancel its request when it goes).
//   Cancel() drops a request: its callback is never called.
//   The destructor stops the worker (open exchanges end, their callbacks are not called).
//
// Each transfer is limited to http and https, follows no redirect (a 3xx comes back as the
// response; a redirect to another host is therefore never taken), honours the request's connect
// and total time-outs, and stops reading once the body passes the request's size limit.
//
// Socket accounting: SocketsOpened() counts every socket any client has opened in this process,
// ClientsCreated() every client constructed; a check that an offline run stays off the network
// reads them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"

namespace engine::net {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request (never blocks). A request that cannot be made (not http/https, no
    // address, non-positive time-outs) completes with HttpError::BadUrl at the next Poll().
    RequestId Send(HttpRequest request, Callback callback);
    // Drops a pending request; its callback will not be called. Unknown ids are ignored.
    void Cancel(RequestId id);
    // Runs the callbacks of finished exchanges (main thread). Returns how many ran.
    std::size_t Poll();
    // Requests sent and not yet delivered or cancelled.
    std::size_t Pending() const;

    static std::uint64_t SocketsOpened();
    static std::uint64_t ClientsCreated();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
