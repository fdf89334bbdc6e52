#pragma once
// Date and time conversions for expiry checks, countdowns and stored time stamps.
//
// Ticks are 100 ns units counted from 0001-01-01 00:00:00, the common .NET tick epoch, so tick
// values stored by earlier builds of the game stay meaningful. "Now" in ticks is the local wall
// clock (UTC plus the machine's current UTC offset, read with localtime_r), matching how that
// platform counts DateTime.Now ticks; the start of the next day is therefore local midnight.
// Epoch seconds ("Unix time") are always UTC.
//
// The clock and the UTC offset can be replaced (SetClock, SetUtcOffset) so tests are
// deterministic; passing an empty function restores the system's.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class DateAndTimeHelper {
public:
    DateAndTimeHelper() = delete;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    // A calendar date and time of day without a zone. The default value, 0001-01-01 00:00:00,
    // is the "zero date-time" that failed parsing gives.
    struct DateTime {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        bool operator==(const DateTime&) const = default;
        // Ticks of this date-time (0 for the zero date-time).
        std::int64_t Ticks() const;
    };

    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using UtcOffset = std::function<std::chrono::seconds(std::chrono::system_clock::time_point)>;
    static void SetClock(Clock now);
    static void SetUtcOffset(UtcOffset offset);

    // True when (|epochSeconds| - offSecond), read as Unix time, is not after now.
    static bool UnixTimeExpired(std::int64_t epochSeconds, std::int64_t offSecond);
    // True when stored - offSecond seconds (in ticks) is before now's ticks.
    static bool TickTimeExpired(std::int64_t storedTicks, std::int64_t offSecond);

    static std::int64_t GetSecondInTick(std::int64_t seconds);
    static std::int64_t GetTickInSecond(std::int64_t ticks);  // whole seconds, cut toward zero

    static std::int64_t GetCurrentTimeInTick();
    static std::int64_t AddToCurrentTickTime(std::int64_t seconds);

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t GetCurrentEpochTime();
    static std::int64_t GetRemainingTime(std::int64_t expireEpochSeconds);

    // Parse "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DDTHH:MM:SS" or "MM/DD/YYYY HH:MM:SS" (seconds may be
    // left out, the time may be left out for midnight, and the slash form may end in AM/PM).
    // Empty or unparsable text logs an error and gives the zero date-time.
    static DateTime ConvertToDateTime(std::string_view text);
    static DateTime ToDate(std::string_view text);

    // "00:00" for 0 (and below); "MM:SS" up to 3600 s (3600 -> "60:00"); "HH:MM:SS" above.
    static std::string SecondsToMinutesString(std::int64_t seconds);
    // "0 sec" for 0 (and below); otherwise the non-zero parts of "{h} hrs{m} min{s} sec".
    static std::string GetSecondInFullTimeString(std::int64_t seconds);

    // Ticks of the start of the next local day / ticks from now until then.
    static std::int64_t GetMidnightTimeInTick();
    static std::int64_t GetTodayRemainingTimeTillMidnight();
};
