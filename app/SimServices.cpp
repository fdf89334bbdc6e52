// The online services' part of `zentaro sim`: the report says what the run did on the network
// (an offline run shows no HTTP client and no socket).
#include "app/SimOptions.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "services/AnalyticsClient.h"
#include "services/OnlineServices.h"

namespace {

const bool registered = [] {
    SimExtension ext;
    ext.name = "services";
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
