// The "app_adrule" payload: defaults, a whole replacement, and bad payloads that keep the rules.
#include "tests/ads/AdsFixture.h"

#include "ads/AdRules.h"

using GamePackages::Ads::AdRules;

// The defaults are pinned as numbers here because a payload that leaves a member out falls back to
// them.
TEST(AdRulesTest, DefaultsAndRoundTripInFieldOrder) {
    const AdRules d;
    EXPECT_EQ(d.dailyRewardAdsLimit, 50);
    EXPECT_EQ(d.fullpageAdCap, 10);
    EXPECT_EQ(d.numberOfSucessLevels, 2);
    EXPECT_EQ(d.numberOfAdsPanelShowThres, (std::vector<int>{1, 3, 4, 6}));
    const std::string json = d.ToJson();
    // Offset 2 is right after the opening brace and quote, so this also fixes the output as
    // compact JSON without leading space.
    EXPECT_EQ(json.find("rewardAdscapping"), 2u);  // the first member
    EXPECT_LT(json.find("\"adPlacements\""), json.find("\"adNetworks\""));
    std::string error;
    auto back = AdRules::Parse(json, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ToJson(), json);
}

// The payloads go from no JSON at all, through a wrong top-level type, to wrong types in a member,
// a nested member and a list element. The last one is a valid number that no int can hold.
TEST(AdRulesTest, PayloadsThatDoNotParse) {
    for (const char* bad : {"", "{", "[1,2]", "{\"fullpageAdCap\": \"ten\"}", "{\"adPlacements\": {\"restart\": 0}}",
                            "{\"adNetworks\": {\"rewardAd\": 5}}", "{\"numberOfAdsPanelShowThres\": [1, \"x\"]}",
                            "{\"dailyRewardAdsLimit\": 1e99}"}) {
        std::string error;
        EXPECT_FALSE(AdRules::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(AdsTest, ARemotePayloadReplacesTheRulesWholeAndABadOneKeepsThem) {
    Start();
    controller->RemoteDataFetched("app_adrule",
                                  R"({"fullpageAdCap": 30, "adPlacements": {"restart": false}, "adNetworks": {"rewardAd": "is"}})");
    EXPECT_EQ(controller->GetAdRule().fullpageAdCap, 30);
    EXPECT_FALSE(controller->GetAdRule().adPlacements.restart);
    EXPECT_TRUE(controller->GetAdRule().adPlacements.start);  // left out: default
    EXPECT_EQ(controller->GetAdRule().adNetworks.rewardAd, "is");

    controller->RemoteDataFetched("app_adrule", R"({"fullpageAdCap": "soon"})");
    EXPECT_TRUE(Logged("Parsed failed for adrule: "));
    EXPECT_EQ(controller->GetAdRule().fullpageAdCap, 30);  // the last good rules stay
    controller->RemoteDataFetched("other_key", R"({"fullpageAdCap": 1})");
    // Neither call may touch the rules: taking the other key would give a cap of 1, and resetting
    // on the empty payload would give the default 10.
    controller->RemoteDataFetched("app_adrule", "");
    EXPECT_EQ(controller->GetAdRule().fullpageAdCap, 30);
}
