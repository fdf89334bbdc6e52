#pragma once
// MessagingClient: the game's push-messaging service (the stand-in for the platform's messaging
// SDK that FCMManager calls).
//
// Token: a random token for this install (RandomHex(32)), made once and stored; never derived
// from the hardware or the machine. Enabling token registration hands it to TokenReceived in a
// later frame; RotateToken() makes a new one (what the platform does when it refreshes a token)
// and hands that over too.
//
// Topics: Subscribe/Unsubscribe complete in a later frame, on the main thread. With a messaging
// endpoint configured each change is posted to it as JSON {"token", "topic", "action"} first and
// completes when the post ends (the outcome is not examined, as with the platform's topic calls);
// without one the change is only kept locally. The subscribed set is kept in memory for tests.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"
#include "services/ServiceSettings.h"

namespace engine {
class World;
}

namespace services {

class MessagingClient {
public:
    MessagingClient(engine::World& world, ServiceEndpoint endpoint);
    ~MessagingClient();
    MessagingClient(const MessagingClient&) = delete;
    MessagingClient& operator=(const MessagingClient&) = delete;

    engine::Event<const std::string&> TokenReceived;
    engine::Event<const std::string&> MessageReceived;  // nothing sends messages on the desktop

    void SetTokenRegistrationOnInitEnabled(bool enabled);
    // Replaces the token with a new random one and announces it (in a later frame).
    void RotateToken();
    const std::string& token() const { return token_; }

    void SubscribeAsync(const std::string& topic, std::function<void()> done);
    void UnsubscribeAsync(const std::string& topic, std::function<void()> done);
    const std::set<std::string>& subscribedTopics() const { return topics_; }

private:
    void Change(const std::string& topic, bool subscribe, std::function<void()> done);
    void AnnounceToken();

    engine::World& world_;
    ServiceEndpoint endpoint_;
    std::string token_;
    bool registrationEnabled_ = false;
    std::set<std::string> topics_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
