/*
 * Brings push messaging up in steps and keeps trying to register the token. Start waits for
 * FirebaseInit to be usable, then OnFirebaseReady waits a little longer before it sets up
 * messaging, reads the server data and sends the token. SendTokenToNotificationServer drops an
 * attempt still running before it starts ERegister; that coroutine posts the token, waits for the
 * answer and starts the timer whose end calls the send again. Topic changes run apart from this
 * and take effect in the messaging client's callback. The messaging and timer callbacks test
 * alive_ before they touch the manager.
 */
#include "services/FCMManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/CountDownTimer.h"
#include "services/FirebaseInit.h"
#include "services/MessagingClient.h"
#include "services/OnlineServices.h"
#include "services/RandomId.h"
#include "services/RemoteConfigController.h"
#include "services/ServiceKeys.h"
#include "shell/timing/GameWait.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

namespace {
// Walked by the first-run setup and by UnSubscribeToAll. A further topic would also need its own
// slot, since Index gives 1 for every value but alert and on_ holds two.
constexpr NotificationType_Enum kTopics[] = {NotificationType_Enum::alert, NotificationType_Enum::offer};

// The reply as one short line for the log.
std::string Trimmed(const std::string& body) {
    std::string line;
    for (char c : body) line += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    // A 250-byte line is logged as its first 200 bytes and "...".
    if (line.size() > 200) line = line.substr(0, 200) + "...";
    return line;
}
}  // namespace

FCMManager::FCMManager() = default;
// Callbacks hold a weak_ptr to this flag, so one that outlives the manager finds it false or gone
// and returns.
FCMManager::~FCMManager() { *alive_ = false; }

FCMManager* FCMManager::GetInstance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (FCMManager* m = instance_().Get()) return m;
    return world->FindObjectOfType<FCMManager>();
}

void FCMManager::Start() {
    instance_() = this;
    FirebaseInit* firebase = FirebaseInit::GetInstance();
    if (!firebase) {
        PrintLog::Warning("FCMManager: no FirebaseInit in the scene; push messaging stays off");
        return;
    }
    if (firebase->firebaseUsable()) {
        OnFirebaseReady();
        return;
    }
    firebaseLink_ = firebase->OnFirebaseInitialized.Subscribe([this] { OnFirebaseReady(); });
}

void FCMManager::OnFirebaseReady() {
    GameWait::SimpleWait(
        this,
        [this] {
            InitMessaging();
            // Read with report set, so a missing or bad value is logged here; the quiet second
            // read in ERegister does not repeat the message.
            ReadNotificationData(true);
            PrintLog::Log("$$$ notification data set called so registering now to server");
            SendTokenToNotificationServer();
        },
        kStartDelaySeconds);
}

void FCMManager::ReadNotificationData(bool report) {
    notificationData_ = {};
    RemoteConfigController* remote = RemoteConfigController::Instance();
    const std::optional<std::string> text =
        remote ? remote->FetchValue(RemoteConfigController::kNotificationKey) : std::nullopt;
    std::string error;
    if (!text || text->empty()) {
        // Offline (no service settings) this is how every start goes: a normal line, not a warning.
        if (report && services::OnlineServices::For(gameObject().world()).settings().Online())
            PrintLog::Warning("FCMManager: no notification server data yet; the token is not registered");
        else if (report)
            PrintLog::Log("FCMManager: no notification server data (offline); the token is not registered");
    } else if (auto parsed = NotificationData::Parse(*text, error)) {
        notificationData_ = *parsed;
    } else if (report) {
        PrintLog::Warning("FCMManager: the notification server data is not usable (" + error +
                          "); the token is not registered");
    }
}

void FCMManager::InitMessaging() {
    if (initialised_) return;
    for (NotificationType_Enum t : kTopics)
        on_[Index(t)] = engine::PlayerPrefs::GetInt(SaveKeys::NotificationSubscription(TopicName(t)), 1) == 1;
    services::MessagingClient& messaging = services::OnlineServices::For(gameObject().world()).messaging();
    std::weak_ptr<bool> alive = alive_;
    // Subscribed before registration is switched on below, so a token delivered at once is not
    // missed.
    tokenReceivedLink_ = messaging.TokenReceived.Subscribe([this, alive](const std::string& token) {
        if (auto a = alive.lock(); a && *a) OnTokenReceived(token);
    });
    messaging.SetTokenRegistrationOnInitEnabled(true);
    PrintLog::Log("$$$ Firebase cloud messaging enabled");
    // Must be set before the loop: SubscribeToTopic and UnSubscribeToTopic return at once while it
    // is false.
    initialised_ = true;
    // Done once, for as long as the stored flag lasts: the player's choices are sent for both
    // topics, and the flag is stored without waiting for the answers.
    if (engine::PlayerPrefs::GetInt(SaveKeys::NotFirstWithFcm) != 1) {
        for (NotificationType_Enum t : kTopics) {
            if (IsNotificationOnByPlayer(t)) SubscribeToTopic(t);
            else UnSubscribeToTopic(t);
        }
        engine::PlayerPrefs::SetInt(SaveKeys::NotFirstWithFcm, 1);
    }
}

void FCMManager::OnTokenReceived(const std::string& token) {
    if (token.empty()) {
        PrintLog::Error("$$$ Token obtained from server is empty ");
        return;
    }
    const std::string stored = engine::PlayerPrefs::GetString(SaveKeys::FirebaseTokenMessage);
    if (!stored.empty() && stored != token) {
        // ERegister leaves at once while the status is 1, so a changed token has to clear it
        // before the send below. A first token, or the same one again, leaves the status alone.
        engine::PlayerPrefs::SetInt(SaveKeys::RegisteredToServerStatus, 0);
        PrintLog::Log("$$$ new firebase token obtained so resetting the status to send it to server ");
    }
    engine::PlayerPrefs::SetString(SaveKeys::FirebaseTokenMessage, token);
    SendTokenToNotificationServer();
}

void FCMManager::StopRegistration() {
    // The coroutine is stopped before its request is cancelled, so it cannot wake up and go on to
    // restart the timer.
    if (registration_.id != 0) StopCoroutine(registration_);
    registration_ = {};
    if (engine::net::Network* net = engine::net::Network::Find(gameObject().world())) net->Cancel(request_);
    request_ = engine::net::kNoRequest;
}

void FCMManager::SendTokenToNotificationServer() {
    StopRegistration();
    registration_ = StartCoroutine(ERegister(engine::PlayerPrefs::GetString(SaveKeys::FirebaseTokenMessage)));
}

// The token is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle at the first wait. A status of 1 or an empty token ends it without
// starting the timer; a missing address or an answer of either kind starts it.
engine::Routine FCMManager::ERegister(std::string token) {
    if (engine::PlayerPrefs::GetInt(SaveKeys::RegisteredToServerStatus) == 1) {
        PrintLog::Log("$$$ already registered to the server for push notification");
        co_return;
    }
    if (token.empty()) {
        PrintLog::Log("Token is empty so halting registration to notification server");
        co_return;
    }
    // Data that was missing at start may have arrived with the remote configuration since.
    if (notificationData_.Address().empty()) ReadNotificationData(false);
    if (notificationData_.Address().empty()) {
        // Nothing to send to (offline, or no server data yet): no post; the hourly timer tries again.
        PrintLog::Log("$$$ no notification server address, so the token is not sent; trying again in an hour");
        StartNotificationTimer();
        co_return;
    }
    PrintLog::Log("$$$ attempting to send the post for registration to cloud messaging");
    struct Outcome {
        bool done = false;
        engine::net::HttpResponse response;
    };
    // Shared by the coroutine and the request callback, which holds neither this nor the coroutine
    // frame, so an answer that comes after a stop still writes to live memory.
    auto outcome = std::make_shared<Outcome>();
    try {
        const services::OnlineServices& services = services::OnlineServices::For(gameObject().world());
        engine::net::HttpRequest req;
        req.method = "POST";
        req.url = notificationData_.Address();
        req.body = engine::net::FormUrlEncode({{"deviceToken", token},
                                               {"userIdentifier", services::StoredRandomId(services::ServiceKeys::InstallId)},
                                               {"ipAddress", "0.0.0.0"}});
        req.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        req.headers.push_back({"api-key", notificationData_.api_key});
        const auto timeout = std::chrono::milliseconds(
            static_cast<long long>(services.settings().registrationTimeoutSeconds * 1000.0));
        req.timeout = timeout;
        // Connecting may not take longer than the whole request: with a 5 s limit, a 10 s default
        // would be cut to 5.
        req.connectTimeout = std::min(timeout, req.connectTimeout);
        req.maxBodyBytes = 64u * 1024u;
        request_ = engine::net::Network::For(gameObject().world())
                       .Send(std::move(req), [outcome](const engine::net::HttpResponse& r) {
                           outcome->response = r;
                           // Set after the response is copied, since the waiting coroutine looks
                           // only at this flag.
                           outcome->done = true;
                       });
    } catch (const std::exception& e) {
        PrintLog::Error(std::string("$$$ Failed to register to server for push notification: ") + e.what());
        co_return;
    }
    // A named awaiter, not a temporary: with g++ 12 a capturing lambda temporary inside the
    // co_await expression was destroyed twice (AddressSanitizer saw the shared outcome released
    // once too often).
    engine::Until answered([outcome] { return outcome->done; });
    co_await answered;
    request_ = engine::net::kNoRequest;
    const engine::net::HttpResponse& r = outcome->response;
    if (r.Ok()) {
        PrintLog::Log("$$$ Success  " + Trimmed(r.body));
    } else {
        PrintLog::Error("$$$ error sending firebase token " + r.Describe() + " (" +
                        engine::net::HostOf(notificationData_.Address()) + ")");
    }
    // This coroutine is about to end by itself; with the handle cleared, the next StopRegistration
    // does not try to stop it.
    registration_ = {};
    StartNotificationTimer();
}

CountDownTimer* FCMManager::GetCountDownTimer() const { return timer_.Get(); }

void FCMManager::StartNotificationTimer() {
    CountDownTimer* timer = timer_.Get();
    if (!timer) {
        timer = gameObject().AddComponent<CountDownTimer>();
        // The id comes first because the storage key is built from it; ResetTimer then clears an
        // end time left from an earlier run. Enabling with ResumeOnEnabled further down therefore
        // finds no future end to go on from.
        timer->SetID(kTimerId, true);
        timer->SetTimeLength(_totalTimerForCountDown);
        timer->ResetTimer();
        std::weak_ptr<bool> alive = alive_;
        timer->OnTimerIsUp.Add([this, alive] {
            if (auto a = alive.lock(); a && *a) SendTokenToNotificationServer();
        });
        timer->ResumeOnEnabled = true;
        timer->SetEnabled(true);
        timer_ = timer;
    }
    // Starts the full length again on each call, so the hour counts from the latest attempt.
    timer->StartTimer(false);
}

bool FCMManager::IsNotificationOnByPlayer(NotificationType_Enum type) const {
    // The player's wish, read through its own key and not the one for the subscription state that
    // the callbacks store; with nothing stored it counts as on.
    return engine::PlayerPrefs::GetInt(SaveKeys::NotificationChoiceByPlayer(TopicName(type)), 1) == 1;
}

void FCMManager::SubscribeToTopic(NotificationType_Enum type) {
    if (!initialised_) return;
    changeInProgress_ = true;
    const std::string name = TopicName(type);
    std::weak_ptr<bool> alive = alive_;
    services::OnlineServices::For(gameObject().world()).messaging().SubscribeAsync(name, [this, alive, type, name] {
        if (auto a = alive.lock(); !a || !*a) return;
        PrintLog::Log("$$$ subscribe success");
        // State changes only once the client calls back, so a request that is never answered
        // leaves the old state stored.
        engine::PlayerPrefs::SetInt(SaveKeys::NotificationSubscription(name), 1);
        on_[Index(type)] = true;
        changeInProgress_ = false;
        OnNotificationStatusChanged.Raise(true);
    });
}

void FCMManager::UnSubscribeToTopic(NotificationType_Enum type) {
    if (!initialised_) return;
    changeInProgress_ = true;
    const std::string name = TopicName(type);
    std::weak_ptr<bool> alive = alive_;
    services::OnlineServices::For(gameObject().world()).messaging().UnsubscribeAsync(name, [this, alive, type, name] {
        if (auto a = alive.lock(); !a || !*a) return;
        PrintLog::Log("$$$ unsubscribe  to the success");
        engine::PlayerPrefs::SetInt(SaveKeys::NotificationSubscription(name), 0);
        on_[Index(type)] = false;
        changeInProgress_ = false;
        OnNotificationStatusChanged.Raise(false);
    });
}

void FCMManager::UnSubscribeToAll() {
    for (NotificationType_Enum t : kTopics) UnSubscribeToTopic(t);
}

void FCMManager::EnableNotification(bool on, NotificationType_Enum type) {
    if (IsNotificationOnByPlayer(type) == on) return;
    // Stored before the request, and also while messaging is not set up yet: the call below then
    // does nothing, and the first-run step in InitMessaging can pick the choice up.
    engine::PlayerPrefs::SetInt(SaveKeys::NotificationChoiceByPlayer(TopicName(type)), on ? 1 : 0);
    if (on) SubscribeToTopic(type);
    else UnSubscribeToTopic(type);
}

void FCMManager::OnDestroy() {
    StopRegistration();
    firebaseLink_.Reset();
    tokenReceivedLink_.Reset();
    // Cleared only when it still points here, so another manager that has registered since stays
    // registered.
    if (instance_().Get() == this) instance_() = nullptr;
}

ZEN_COMPONENT(FCMManager);
