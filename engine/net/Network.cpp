/*
 * Lets For give a World its Network, found again through a plain registry list, and runs finished
 * HTTP callbacks and then posted work from PollInput. Post is the entry meant for other threads
 * and is guarded by postedMutex_; the client and the registry are used without a lock and belong
 * to the main thread.
 */
#include "engine/net/Network.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkHost.h"

namespace engine::net {

namespace {
struct Entry {
    const World* world;
    Network* network;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

Network::Network(World& world) : world_(&world) {
    Registry().push_back({&world, this});
    world.AddSystem(this);
}

Network::~Network() {
    Shutdown();
}

void Network::Shutdown() {
    {
        std::lock_guard lock(postedMutex_);
        // Shutdown is reached from NetworkHost and from the destructor, so later calls must do
        // nothing.
        if (shutDown_) return;
        shutDown_ = true;
        posted_.clear();
    }
    client_.reset();  // joins the worker; open exchanges end unanswered
    world_->RemoveSystem(this);
    // Without this, Find would keep returning a network that is gone.
    std::erase_if(Registry(), [this](const Entry& e) { return e.network == this; });
}

Network* Network::Find(const World& world) {
    for (const Entry& e : Registry())
        if (e.world == &world) return e.network;
    return nullptr;
}

Network& Network::For(World& world) {
    if (Network* n = Find(world)) return *n;
    auto owned = std::make_unique<Network>(world);
    Network& n = *owned;
    GameObject* host = world.CreateObject("[Network]", &world.dontDestroyOnLoadScene());
    host->AddComponent<NetworkHost>(std::move(owned));
    return n;
}

RequestId Network::Send(HttpRequest request, Callback callback) {
    if (shutDown_) return kNoRequest;
    if (!client_) client_ = std::make_unique<HttpClient>();
    return client_->Send(std::move(request), std::move(callback));
}

void Network::Cancel(RequestId id) {
    if (client_ && id != kNoRequest) client_->Cancel(id);
}

void Network::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(postedMutex_);
    if (!shutDown_) posted_.push_back(std::move(work));
}

std::size_t Network::PendingRequests() const { return client_ ? client_->Pending() : 0; }

void Network::PollInput() {
    if (client_) client_->Poll();
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return;
        // Work runs outside the lock, so it may call Post itself; what it posts lands in posted_
        // and waits for the next call.
        running_.swap(posted_);
    }
    for (auto& work : running_) work();
    running_.clear();
}

}  // namespace engine::net
