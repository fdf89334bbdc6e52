/*
 * Keeps the install's messaging token and its set of topics, and reports changes to both through
 * the World's network queue. Token announcements and topic changes are posted there, so callers
 * get their answers after the call has returned. Work that is still queued checks the alive flag,
 * so a destroyed client raises no event and runs no completion callback.
 */
#include "services/MessagingClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/RandomId.h"
#include "services/ServiceKeys.h"

namespace services {

MessagingClient::MessagingClient(engine::World& world, ServiceEndpoint endpoint)
    : world_(world), endpoint_(std::move(endpoint)) {
    token_ = engine::PlayerPrefs::GetString(ServiceKeys::MessagingToken);
}

MessagingClient::~MessagingClient() { *alive_ = false; }

void MessagingClient::SetTokenRegistrationOnInitEnabled(bool enabled) {
    // Compared before the flag is overwritten, so only a change from off to on announces the
    // token. Switching off and on again announces it once more.
    const bool first = enabled && !registrationEnabled_;
    registrationEnabled_ = enabled;
    if (!first) return;
    if (token_.empty()) {
        token_ = RandomHex(32);
        engine::PlayerPrefs::SetString(ServiceKeys::MessagingToken, token_);
    }
    AnnounceToken();
}

void MessagingClient::RotateToken() {
    token_ = RandomHex(32);
    engine::PlayerPrefs::SetString(ServiceKeys::MessagingToken, token_);
    // While registration is off the new token is only stored; the next switch to on announces it.
    if (registrationEnabled_) AnnounceToken();
}

void MessagingClient::AnnounceToken() {
    std::weak_ptr<bool> alive = alive_;
    // The token is copied into the callback, so two quick rotations announce two different tokens,
    // in place of the latest one twice.
    engine::net::Network::For(world_).Post([this, alive, token = token_] {
        if (auto a = alive.lock(); a && *a) TokenReceived.Raise(token);
    });
}

void MessagingClient::SubscribeAsync(const std::string& topic, std::function<void()> done) {
    Change(topic, true, std::move(done));
}

void MessagingClient::UnsubscribeAsync(const std::string& topic, std::function<void()> done) {
    Change(topic, false, std::move(done));
}

void MessagingClient::Change(const std::string& topic, bool subscribe, std::function<void()> done) {
    std::weak_ptr<bool> alive = alive_;
    // Shared by the local and the posted path. topics_ changes only when this runs, so
    // subscribedTopics() does not show a pending change.
    auto finish = [this, alive, topic, subscribe, done = std::move(done)] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (subscribe) topics_.insert(topic);
        else topics_.erase(topic);
        if (done) done();
    };
    engine::net::Network& net = engine::net::Network::For(world_);
    // Without an endpoint or a token there is nothing to send, but completion still goes through
    // the queue, so done does not run inside the caller's own call.
    if (!endpoint_.configured() || token_.empty()) {
        net.Post(std::move(finish));
        return;
    }
    engine::net::HttpRequest req;
    req.method = "POST";
    req.url = endpoint_.url;
    req.connectTimeout = endpoint_.connectTimeout;
    req.timeout = endpoint_.timeout;
    req.maxBodyBytes = 64u * 1024u;
    req.headers.push_back({"Content-Type", "application/json"});
    if (!endpoint_.key.empty()) req.headers.push_back({"api-key", endpoint_.key});
    nlohmann::ordered_json body;
    body["token"] = token_;
    body["topic"] = topic;
    body["action"] = subscribe ? "subscribe" : "unsubscribe";
    // The token comes from the store: text that is not UTF-8 is sent with U+FFFD in its place
    // rather than stopping the game.
    req.body = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // Taken now for the warning below, which names the host and not the full URL.
    const std::string host = engine::net::HostOf(endpoint_.url);
    net.Send(std::move(req), [finish = std::move(finish), host, topic](const engine::net::HttpResponse& r) mutable {
        if (!r.Ok()) engine::Log::Warning("Messaging: topic change of '{}' at {} failed: {}", topic, host, r.Describe());
        // Runs after a failed post as well, so the topic set changes and done is called in either
        // case.
        finish();
    });
}

}  // namespace services
