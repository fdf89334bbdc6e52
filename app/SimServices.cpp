// The online services' part of `zentaro sim`: the report says what the run did on the network
// (an offline run shows no HTTP client and no socket).
//
// Headless frames run far faster than real time, while a server answers in real time. So that a
// run sees the answers a played game would, a frame with an exchange open yields 1 ms of real
// time to the network (never more: a hanging server costs at most 1 ms a frame until its
// time-out, and an offline run never waits at all).
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/SimOptions.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "services/AnalyticsClient.h"
#include "services/OnlineServices.h"

namespace {

const bool registered = [] {
    SimExtension ext;
    ext.name = "services";
    ext.afterFrame = [](engine::World& world, double) {
        const engine::net::Network* net = engine::net::Network::Find(world);
        if (net && net->PendingRequests() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    ext.report = [](engine::World& world, nlohmann::ordered_json& report) {
        nlohmann::ordered_json net;
        const services::OnlineServices* s = services::OnlineServices::Find(world);
        net["online"] = s && s->settings().Online();
        net["httpClients"] = engine::net::HttpClient::ClientsCreated();
        net["socketsOpened"] = engine::net::HttpClient::SocketsOpened();
        report["network"] = net;
    };
    RegisterSimExtension(std::move(ext));
    return true;
}();

}  // namespace
