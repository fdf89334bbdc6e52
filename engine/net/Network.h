#pragma once
// Network: a World's door to the network, and the main-thread queue that network and platform
// callbacks come back through.
//
// It is an engine system owned by a hidden object that lives as long as the World (like the
// physics world). At the start of every frame (the input step, see World.h) it runs, on the main
// thread, the callbacks of the HTTP exchanges that ended and the work other threads posted since
// the last frame; so a result is acted on in the frame after it arrives, and nothing in a frame
// ever waits for the network.
//
// The HTTP client (and its worker thread) is made on the first Send: a World that never sends
// never opens a socket and starts no thread.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {

class HttpClient;

class Network final : public EngineSystem {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Network(World& world);
    ~Network() override;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // The network of `world`, or null when nothing asked for it yet.
    static Network* Find(const World& world);
    // The network of `world`, created (with its hidden owner object) when missing.
    static Network& For(World& world);

    // Starts an exchange; the callback runs on the main thread in a later frame (never from
    // inside Send). See HttpClient for the limits every request gets.
    RequestId Send(HttpRequest request, Callback callback);
    void Cancel(RequestId id);
    // Thread-safe: runs `work` on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    bool HasClient() const { return client_ != nullptr; }
    std::size_t PendingRequests() const;

    // Runs what arrived (called by the World at the start of the frame; tests may call it).
    void PollInput() override;
    // Stops the client (open exchanges end without their callbacks). Called by the owner.
    void Shutdown();

private:
    World* world_;
    std::unique_ptr<HttpClient> client_;
    bool shutDown_ = false;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;  // reused, so a quiet frame allocates nothing
};

}  // namespace engine::net
