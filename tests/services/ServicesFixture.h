#pragma once
// A World with online services pointed at a local test server, a fresh in-memory preference
// store, the log captured, and a frame loop that keeps time bounded and checks that no frame
// ever waits on the network.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "shell/singletons/Singleton.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FCMManager.h"
#include "services/OnlineServices.h"
#include "services/RemoteConfigController.h"
#include "tests/engine/net/support/LocalHttpServer.h"
#include "tests/engine/prefs/LogLines.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();  // a fresh in-memory store
    }
    void TearDown() override {
        world.reset();
        engine::PlayerPrefs::Close();
    }

    // Settings pointed at `server` with short time-outs.
    services::ServiceSettings SettingsFor(const testnet::LocalHttpServer& server) const {
        services::ServiceSettings s;
        s.remoteConfig.url = server.Url("/config");
        s.remoteConfig.key = "rc-key-777";
        s.analytics.url = server.Url("/events");
        s.errorReports.url = server.Url("/reports");
        s.analytics.key = s.errorReports.key = "an-key-888";
        for (services::ServiceEndpoint* e : {&s.remoteConfig, &s.analytics, &s.errorReports}) {
            e->timeout = std::chrono::milliseconds(700);
            e->connectTimeout = std::chrono::milliseconds(500);
        }
        s.notificationPrefix = server.Url("");
        s.notificationSuffix = "/register";
        s.notificationApiKey = "secret-key-123";
        s.registrationTimeoutSeconds = 0.7;
        s.analyticsFlushSeconds = 0.05;
        return s;
    }

    // A new World (a new start of the game) with these settings; the store is kept.
    engine::World& Start(const services::ServiceSettings& settings) {
        world.reset();
        world = std::make_unique<engine::World>();
        services::OnlineServices::Install(*world, settings);
        return *world;
    }

    // Steps frames of 1/60 s (with a short real pause so the network can answer) until `done`
    // or the real-time limit; every frame must stay within a generous budget.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            StepFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void StepFrame() {
        const auto t0 = std::chrono::steady_clock::now();
        world->Step(1.0f / 60.0f);
        slowestFrame = std::max(slowestFrame, std::chrono::steady_clock::now() - t0);
        ++frames;
    }

    // Whether a line holding `text` was logged (since line number `from`).
    bool Logged(const std::string& text, std::size_t from = 0) const {
        const auto& all = log.All();
        return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end(),
                           [&](const LogLines::Line& l) { return l.text.find(text) != std::string::npos; });
    }
    std::size_t CountLogged(const std::string& text) const {
        return static_cast<std::size_t>(std::count_if(log.All().begin(), log.All().end(), [&](const LogLines::Line& l) {
            return l.text.find(text) != std::string::npos;
        }));
    }
    // No log line holds any of the keys these settings carry.
    void ExpectNoSecretLogged() const {
        for (const LogLines::Line& l : log.All())
            for (const char* secret : {"secret-key-123", "rc-key-777", "an-key-888"})
                EXPECT_EQ(l.text.find(secret), std::string::npos) << "secret in: " << l.text;
    }

    static constexpr auto kFrameBudget = std::chrono::milliseconds(250);

    LogLines log;
    std::unique_ptr<engine::World> world;
    std::chrono::steady_clock::duration slowestFrame{};
    int frames = 0;
};
