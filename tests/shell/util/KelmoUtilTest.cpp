/*
 * Checks number formatting, coin conversion and coin names against exact expected results. The
 * formatting tests run from tables that pair an input with the text it must give, and the loop
 * prints the input when a row fails. The coin test is the one that touches shared state: it
 * changes the static GameRate and puts it back.
 */
#include "shell/util/KelmoConstants.h"
#include "shell/util/KelmoUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct NumberCase {
    std::int64_t n;
    const char* text;
};

TEST(KelmoUtil, FormatNumberToMillionFollowsEachRange) {
    const NumberCase cases[] = {
        {0, "0"},
        {-25000, "-25000"},  // below 10,000 means every negative number
        {9999, "9999"},
        {10000, "10K"},
        {12345, "12.35K"},  // two decimals, rounded
        {12300, "12.3K"},   // a shorter fraction is not padded
        {12005, "12.01K"},
        {99994, "99.99K"},
        {99995, "100K"},  // rounding may reach the next unit
        {100000, "100K"},
        {150000, "150K"},
        {123456, "123.5K"},  // one decimal, rounded
        {999999, "1000K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {1239999, "1.23M"},  // cut, not rounded
        {1005000, "1.00M"},  // the text 1.005 cut to two decimals
        {99999999, "99.99M"},
        {100000000, "100M"},
        {123456789, "123.4M"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854.7M"},
    };
    for (const auto& c : cases) EXPECT_EQ(KelmoUtil::FormatNumberToMillion(c.n), c.text) << c.n;
}

TEST(KelmoUtil, AddCommaGroupsThousands) {
    // The minimum has no positive counterpart in 64 bits, so negating it before grouping would
    // overflow. The -100 row makes sure that no comma lands straight after the minus sign.
    const NumberCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-100, "-100"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(KelmoUtil::AddComma(c.n), c.text) << c.n;
}

TEST(KelmoUtil, CoinPerPointUsesTheGameRateAndSaturates) {
    // The EXPECT_ checks below do not leave the test when they fail, so the restore on the last
    // line is still reached; an ASSERT_ here could skip it and leave the rate at 3.
    const int saved = KelmoConstants::GameRate;
    KelmoConstants::GameRate = 3;
    EXPECT_EQ(KelmoUtil::GetCoinPerPoint(7), 21);
    // Three times either 64-bit limit does not fit, so the result must stay at the limit of the
    // same sign and not wrap round.
    EXPECT_EQ(KelmoUtil::GetCoinPerPoint(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(KelmoUtil::GetCoinPerPoint(std::numeric_limits<std::int64_t>::min()),
              std::numeric_limits<std::int64_t>::min());
    KelmoConstants::GameRate = saved;
}

TEST(KelmoConstants, CoinNameByPileSize) {
    // The inputs sit on both sides of each change of name. STREQ compares the characters, where
    // EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(KelmoConstants::Names::GetCoinName(99), "coin_small_heap");
    EXPECT_STREQ(KelmoConstants::Names::GetCoinName(100), "coin_multiple");
    EXPECT_STREQ(KelmoConstants::Names::GetCoinName(999), "coin_multiple");
    EXPECT_STREQ(KelmoConstants::Names::GetCoinName(1000), "coin");
}

}  // namespace
