#pragma once
// FCMManager: push messaging once the online services are usable: the player's two topics
// ("alert", "offer") kept subscribed as chosen, and this install's messaging token registered
// with the notification server.
//
// Registration: an HTTP form POST of deviceToken, userIdentifier (a random id of this install)
// and ipAddress ("0.0.0.0") to prefix_server + suffix_server of the remote "notification_key"
// data, with its api_key in the "api-key" header and a 5 s time-out. It runs on every start, at
// once when the token changes, and an hour after each attempt through a CountDownTimer. Data that
// is missing when a registration is due is read again first (the remote value may arrive after
// the start-up wait); with still no address nothing is posted and the timer tries again. A stored
// "key_registered_to_server_status" of 1 skips it (nothing in the game sets it to 1). The key
// is never logged; the server's reply is logged trimmed to one short line.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/net/HttpRequest.h"
#include "services/NotificationData.h"

class CountDownTimer;

class FCMManager : public engine::Component {
public:
    FCMManager();
    ~FCMManager() override;

    static FCMManager* GetInstance();

    static constexpr const char* kTimerId = "notification_server_ping_timer";
    static constexpr double _totalTimerForCountDown = 3600;  ///< seconds between registrations
    static constexpr float kStartDelaySeconds = 1.5f;        ///< after the services become usable

    engine::Event<bool> OnNotificationStatusChanged;

    void SubscribeToTopic(NotificationType_Enum type);
    void UnSubscribeToTopic(NotificationType_Enum type);
    void UnSubscribeToAll();
    void EnableNotification(bool on, NotificationType_Enum type);
    bool IsNotificationOnByPlayer(NotificationType_Enum type) const;
    bool IsNotificationOn(NotificationType_Enum type) const { return on_[Index(type)]; }
    void SetNotificationStatus(NotificationType_Enum type, bool on) { on_[Index(type)] = on; }
    bool NotificationChangeInProgress() const { return changeInProgress_; }
    const NotificationData& GetNotificationData() const { return notificationData_; }
    void SendTokenToNotificationServer();
    void StartNotificationTimer();
    CountDownTimer* GetCountDownTimer() const;

    bool initialised() const { return initialised_; }

    void Start() override;
    void OnDestroy() override;

private:
    static int Index(NotificationType_Enum type) { return type == NotificationType_Enum::alert ? 0 : 1; }
    void OnFirebaseReady();
    void InitMessaging();
    // Parses the remote "notification_key" entry (a missing or bad one leaves the data empty).
    void ReadNotificationData(bool report);
    void OnTokenReceived(const std::string& token);
    engine::Routine ERegister(std::string token);
    void StopRegistration();

    static engine::Ref<FCMManager>& instance_() { return engine::CurrentService<Registered>().instance_; }
    bool initialised_ = false;
    std::array<bool, 2> on_{true, true};
    bool changeInProgress_ = false;
    NotificationData notificationData_;
    engine::Ref<CountDownTimer> timer_;
    engine::CoroutineHandle registration_{};
    engine::net::RequestId request_ = engine::net::kNoRequest;
    engine::Subscription firebaseLink_, tokenReceivedLink_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Registered {
        engine::Ref<FCMManager> instance_;
    };
};
