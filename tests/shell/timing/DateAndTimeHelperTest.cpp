/*
 * Checks conversions between calendar dates, 100-nanosecond ticks counted from year one and epoch
 * seconds, together with expiry tests, formatting and parsing. The fixture replaces the helper's
 * clock and UTC offset with fixed functions, so expected values can be written as constants, and
 * puts the defaults back afterwards because that state is static. Tick functions work in local
 * time while epoch functions work in UTC, so the two must not be mixed without the offset. Log
 * output is captured into a list, which lets the parsing tests check the messages as well as the
 * results.
 */
#include "shell/timing/DateAndTimeHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using DT = DateAndTimeHelper::DateTime;

// The extreme values drive the overflow cases, where results must stick at the limit rather than
// wrap.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kSecond = DateAndTimeHelper::TicksPerSecond;

system_clock::time_point Utc(int y, unsigned m, unsigned d, int h, int min, int s) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

// 2023-12-13 10:15:30 UTC, seen from a zone at UTC+05:30 (local 15:45:30).
class DateAndTimeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNow(Utc(2023, 12, 13, 10, 15, 30), hours{5} + minutes{30});
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        // An empty function selects the system clock and zone again; without this the fixed time
        // would carry over into later tests.
        DateAndTimeHelper::SetClock({});
        DateAndTimeHelper::SetUtcOffset({});
        engine::Log::SetCapture(nullptr);
    }
    static void SetNow(system_clock::time_point now, seconds offset) {
        // Both values are captured by copy because the functions are called after this one has
        // returned.
        DateAndTimeHelper::SetClock([now] { return now; });
        DateAndTimeHelper::SetUtcOffset([offset](system_clock::time_point) { return offset; });
    }

    // The ticks of 10:15:30 UTC minus those of 1970, 638380593300000000 - 621355968000000000,
    // divided by 10000000 ticks per second.
    static constexpr std::int64_t kNowEpoch = 1702462530;
    // 5.5 hours are 19800 s or 198000000000 ticks, added to 638380593300000000 for UTC.
    static constexpr std::int64_t kNowLocalTicks = 638380791300000000;  // 2023-12-13 15:45:30

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

TEST_F(DateAndTimeHelperTest, TicksCountFromYearOneLikeStoredValues) {
    EXPECT_EQ(DT{}.Ticks(), 0);
    EXPECT_EQ((DT{1970, 1, 1, 0, 0, 0}.Ticks()), 621355968000000000);
    EXPECT_EQ((DT{2023, 12, 13, 10, 15, 30}.Ticks()), 638380593300000000);
}

TEST_F(DateAndTimeHelperTest, NowIsLocalInTicksAndUtcInEpochSeconds) {
    EXPECT_EQ(DateAndTimeHelper::GetCurrentTimeInTick(), kNowLocalTicks);
    EXPECT_EQ(DateAndTimeHelper::AddToCurrentTickTime(90), kNowLocalTicks + 90 * kSecond);
    // kMax seconds times the ticks per second would overflow, so the sum stops at kMax.
    EXPECT_EQ(DateAndTimeHelper::AddToCurrentTickTime(kMax), kMax);
    EXPECT_EQ(DateAndTimeHelper::GetCurrentEpochTime(), kNowEpoch);
    EXPECT_EQ(DateAndTimeHelper::GetRemainingTime(kNowEpoch + 42), 42);
    // A moment already past gives a negative remainder and is not cut to zero.
    EXPECT_EQ(DateAndTimeHelper::GetRemainingTime(kNowEpoch - 5), -5);
}

TEST_F(DateAndTimeHelperTest, SystemClockAndZoneAreUsedWhenNothingIsInjected) {
    DateAndTimeHelper::SetClock({});
    DateAndTimeHelper::SetUtcOffset({});
    const std::int64_t epoch = DateAndTimeHelper::GetCurrentEpochTime();
    const std::int64_t localSeconds =
        DateAndTimeHelper::GetTickInSecond(DateAndTimeHelper::GetCurrentTimeInTick());
    // Shifts the epoch count to year one, 62135596800 s earlier, so that both sides count from the
    // same start and differ only by the zone.
    const std::int64_t utcSeconds = epoch + 621355968000000000 / kSecond;
    EXPECT_GT(epoch, 1'700'000'000);  // after the end of 2023
    // Local time is within the world's zone offsets (-12 h .. +14 h) of UTC.
    EXPECT_GE(localSeconds - utcSeconds, -12 * 3600 - 1);
    // The extra second covers the two separate clock reads, between which a second may tick over.
    EXPECT_LE(localSeconds - utcSeconds, 14 * 3600 + 1);
}

TEST_F(DateAndTimeHelperTest, EpochSecondsArePartialSecondsCutDown) {
    SetNow(Utc(2023, 12, 13, 10, 15, 30) + milliseconds{999}, seconds{0});
    EXPECT_EQ(DateAndTimeHelper::GetCurrentEpochTime(), kNowEpoch);
    EXPECT_TRUE(DateAndTimeHelper::UnixTimeExpired(kNowEpoch, 0));
    EXPECT_FALSE(DateAndTimeHelper::UnixTimeExpired(kNowEpoch + 1, 0));
}

TEST_F(DateAndTimeHelperTest, MidnightIsTheStartOfTheNextLocalDay) {
    struct Case {
        system_clock::time_point now;
        seconds offset;
        DT nextMidnight;
    };
    // 20:00 UTC plus 5:30 is 01:30 on the 14th, so the next midnight starts the 15th; 03:00 UTC
    // minus 8:00 is 19:00 on the 12th, so it starts the 13th.
    const Case cases[] = {
        {Utc(2023, 12, 13, 10, 15, 30), hours{5} + minutes{30}, {2023, 12, 14, 0, 0, 0}},
        {Utc(2023, 12, 13, 20, 0, 0), hours{5} + minutes{30}, {2023, 12, 15, 0, 0, 0}},  // local is the 14th
        {Utc(2023, 12, 13, 3, 0, 0), -hours{8}, {2023, 12, 13, 0, 0, 0}},                // local is the 12th
        {Utc(2023, 12, 31, 23, 59, 59), seconds{0}, {2024, 1, 1, 0, 0, 0}},
        {Utc(2024, 2, 28, 12, 0, 0), seconds{0}, {2024, 2, 29, 0, 0, 0}},
        {Utc(2023, 12, 13, 0, 0, 0),
         seconds{0},
         {2023, 12, 14, 0, 0, 0}},  // exactly midnight: a full day left
    };
    for (const auto& c : cases) {
        SetNow(c.now, c.offset);
        const std::int64_t now = DateAndTimeHelper::GetCurrentTimeInTick();
        EXPECT_EQ(DateAndTimeHelper::GetMidnightTimeInTick(), c.nextMidnight.Ticks()) << c.nextMidnight.day;
        EXPECT_EQ(DateAndTimeHelper::GetTodayRemainingTimeTillMidnight(), c.nextMidnight.Ticks() - now);
    }
}

TEST_F(DateAndTimeHelperTest, UnixTimeExpiredWhenNotAfterNow) {
    struct Case {
        std::int64_t epoch, off;
        bool expired;
    };
    // The rule is |epoch| - off <= now, with the offset keeping its sign. |kMin| saturates to
    // kMax, and subtracting kMin as the offset also saturates upward, so neither has expired; kMax
    // - kMax is 0, which has.
    const Case cases[] = {
        {kNowEpoch, 0, true},                                      // exactly now
        {kNowEpoch + 1, 0, false},    {kNowEpoch + 10, 10, true},  // the offset brings it forward
        {kNowEpoch + 10, 9, false},   {-kNowEpoch, 0, true},       // sign is ignored
        {-(kNowEpoch + 1), 0, false}, {kMin, 0, false},  // absurd values saturate instead of wrapping
        {kNowEpoch, kMin, false},     {kMax, kMax, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateAndTimeHelper::UnixTimeExpired(c.epoch, c.off), c.expired) << c.epoch << " " << c.off;
}

TEST_F(DateAndTimeHelperTest, TickTimeExpiredWhenBeforeNow) {
    struct Case {
        std::int64_t stored, off;
        bool expired;
    };
    // The rule is stored - off seconds < now, strictly, unlike the epoch check. Ten seconds ahead
    // with offset 10 lands exactly on now and has not expired; offset 11 puts it one second
    // behind.
    const Case cases[] = {
        {kNowLocalTicks, 0, false},  // exactly now is not before now
        {kNowLocalTicks - 1, 0, true},
        {kNowLocalTicks + 10 * kSecond, 10, false},
        {kNowLocalTicks + 10 * kSecond, 11, true},
        {kMin, kMax, true},
        {kMax, kMin, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateAndTimeHelper::TickTimeExpired(c.stored, c.off), c.expired) << c.stored << " " << c.off;
}

TEST_F(DateAndTimeHelperTest, SecondTickConversions) {
    EXPECT_EQ(DateAndTimeHelper::GetSecondInTick(3), 30000000);
    EXPECT_EQ(DateAndTimeHelper::GetSecondInTick(kMax), kMax);
    EXPECT_EQ(DateAndTimeHelper::GetSecondInTick(kMin), kMin);
    // Division cuts toward zero: 2.9999999 s gives 2 and -1.5 s gives -1, not -2.
    EXPECT_EQ(DateAndTimeHelper::GetTickInSecond(29999999), 2);
    EXPECT_EQ(DateAndTimeHelper::GetTickInSecond(-15000000), -1);
}

TEST_F(DateAndTimeHelperTest, SecondsToMinutesString) {
    // The hour field appears only above 3600 s, so exactly one hour still reads 60:00; hours are
    // not folded into days, hence 100:00:00.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00"},    {-5, "00:00"},      {7, "00:07"},        {61, "01:01"},         {3599, "59:59"},
        {3600, "60:00"}, {3601, "01:00:01"}, {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(DateAndTimeHelper::SecondsToMinutesString(s), text) << s;
}

TEST_F(DateAndTimeHelperTest, SecondInFullTimeStringSkipsEmptyParts) {
    // Parts that are zero are left out and the rest are joined without a space; only a total of
    // zero or less prints 0 sec.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 sec"},
        {-3, "0 sec"},
        {5, "5 sec"},
        {60, "1 min"},
        {3600, "1 hrs"},
        {3605, "1 hrs5 sec"},
        {3725, "1 hrs2 min5 sec"},
        {90000, "25 hrs"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(DateAndTimeHelper::GetSecondInFullTimeString(s), text) << s;
}

TEST_F(DateAndTimeHelperTest, ParsesTheAcceptedForms) {
    const std::pair<const char*, DT> cases[] = {
        {"2023-12-13 10:15:30", {2023, 12, 13, 10, 15, 30}},
        {"2023-12-13T10:15:30", {2023, 12, 13, 10, 15, 30}},
        {"12/13/2023 10:15:30", {2023, 12, 13, 10, 15, 30}},
        {"12/13/2023 3:45:12 PM", {2023, 12, 13, 15, 45, 12}},
        {"1/5/2024 12:00:00 am", {2024, 1, 5, 0, 0, 0}},
        {"1/5/2024 12:30 PM", {2024, 1, 5, 12, 30, 0}},
        {"  2023-1-5 7:05  ", {2023, 1, 5, 7, 5, 0}},
        {"2024-02-29", {2024, 2, 29, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateAndTimeHelper::ConvertToDateTime(text), expected) << text;
        EXPECT_EQ(DateAndTimeHelper::ToDate(text), expected) << text;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(DateAndTimeHelperTest, BadTextGivesTheZeroDateTimeAndLogs) {
    const char* cases[] = {
        "",
        "   ",
        "yesterday",
        "2023-13-01 00:00:00",  // no month 13
        "2023-02-29 00:00:00",  // not a leap year
        "0000-01-01 00:00:00",  // before year one
        "23-12-13 10:00:00",    // two-digit year
        "2023-12-13 24:00:00",
        "2023-12-13 10:60:00",
        "2023-12-13 10:00:60",
        "2023-12-13X10:00:00",
        "2023-12-13 10:00:00Z",    // zones are not accepted
        "2023-12-13 10:00:00 PM",  // AM/PM only in the slash form
        "13/12/2023 10:00:00",     // month first
        "12/13/2023 13:00 PM",
        "12/13/2023 0:00 AM",
        "12/13/23 10:00:00",
    };
    for (const char* text : cases) {
        // Cleared for each text so that the indexes below refer to this text's messages.
        lines.clear();
        EXPECT_EQ(DateAndTimeHelper::ConvertToDateTime(text), DT{}) << text;
        EXPECT_EQ(DateAndTimeHelper::ToDate(text), DT{}) << text;
        // ASSERT stops here on a wrong count, since the lines below index into the list.
        ASSERT_EQ(lines.size(), 2u) << text;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, std::string("Error converting provided date string to DateTime: ") + text);
        EXPECT_EQ(lines[1].text, std::string("Parsing error: ") + text);
    }
}

}  // namespace
