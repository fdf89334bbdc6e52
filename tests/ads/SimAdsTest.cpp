// `zentaro sim --ads none|house|URL`: the network a level run's ads come from, asked through the
// real program against a server the test starts on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tests/engine/net/support/LocalHttpServer.h"
#include "tests/support/ZentaroRun.h"

using zentaro_test::ReportOf;
using zentaro_test::RunZentaro;
using zentaro_test::ScratchDir;

namespace {
// Plays the same autopiloted level once per ad choice and compares the program's own report with
// what a local server counted. The command prefix ends with the --data-dir option, so a caller
// must append the folder first and further options after it. One server lives through the whole
// test: the first run has to reach it, and the house and none runs are then measured against the
// count it left.
const std::string kLevel = "sim --state Delhi --level \"Open Ground\" --autopilot --data-dir ";
}

TEST(SimAds, TheAdsOptionPicksTheNetwork) {
    testnet::LocalHttpServer server;
    server.Post("/ads", [](const testnet::ReceivedRequest&) {
        return testnet::Answer(200, R"({"creative": {"id": "t", "title": "Local ad", "durationSeconds": 1}})");
    });
    {
        ScratchDir data("ads-server");
        const auto r = RunZentaro(kLevel + data.str() + " --ads " + server.Url("/ads"));
        ASSERT_EQ(r.code, 0) << r.out;
        const auto report = ReportOf(r.out);
        EXPECT_EQ(report["outcome"], "success");
        EXPECT_EQ(report["ads"]["network"], "server") << r.out;
        ASSERT_GE(server.CountFor("/ads"), 1u) << "the load sequence asked the server";
        std::vector<std::string> formats;
        for (const auto& request : server.Received()) {
            const auto body = nlohmann::json::parse(request.body);
            formats.push_back(body["format"]);
            EXPECT_EQ(body["childDirected"], true) << "no age stored: treated as a child";
            EXPECT_EQ(body["nonPersonalized"], true);
        }
        // The order and number of requests are left open; each format has to turn up at least
        // once.
        EXPECT_NE(std::find(formats.begin(), formats.end(), "rewarded"), formats.end());
        EXPECT_NE(std::find(formats.begin(), formats.end(), "interstitial"), formats.end());
    }
    for (const char* network : {"house", "none"}) {
        ScratchDir data(std::string("ads-") + network);
        // The server still holds the first run's requests, so the count is taken again before each
        // run and must be the same afterwards. A comparison with zero would fail here.
        const std::size_t before = server.CountFor("/ads");
        const auto r = RunZentaro(kLevel + data.str() + " --ads " + network);
        ASSERT_EQ(r.code, 0) << r.out;
        const auto report = ReportOf(r.out);
        EXPECT_EQ(report["ads"]["network"], network);
        EXPECT_EQ(report["network"]["socketsOpened"], 0) << network;
        EXPECT_EQ(server.CountFor("/ads"), before);
    }
    // A wrong scheme, a bare word that is no known choice, and a scheme with no host after it.
    for (const char* bad : {"ftp://127.0.0.1/ads", "sometimes", "http://"}) {
        ScratchDir data("ads-bad");
        const auto r = RunZentaro(kLevel + data.str() + " --ads " + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("--ads takes none, house or an http"), std::string::npos) << r.out;
    }
}
