/*
 * Converts between date text, local wall-clock ticks (100 ns steps counted from 0001-01-01) and
 * Unix seconds, and answers expiry questions about stored times. The current time comes from Now()
 * and the local offset from UtcOffsetAt(), both of which prefer a replacement function when one is
 * set. Text is trimmed, read by a Cursor as a date, checked against the calendar, then read as a
 * time. Tick values are local while epoch values are UTC, so the two must not be mixed.
 */
#include "shell/timing/DateAndTimeHelper.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>
#include <limits>
#include <optional>

namespace {

using std::chrono::system_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Saturating arithmetic: stored values and arguments come from outside, so an absurd value
// must give an absurd but defined answer rather than wrap around.
std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit to return.
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
    return r;
}
// A difference overflows only when the signs differ: with b negative the true result is too large,
// otherwise too small.
std::int64_t SatSub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kMax : kMin;
    return r;
}
// An overflowing product has no zero factor, so comparing signs is enough: unlike signs give kMin,
// like signs kMax.
std::int64_t SatMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? kMin : kMax;
    return r;
}

// A function-local static is built on first use, so the clock can be set or read even during
// static initialisation. It is empty until SetClock, and empty means the system clock.
DateAndTimeHelper::Clock& ClockFn() {
    static DateAndTimeHelper::Clock clock;
    return clock;
}
DateAndTimeHelper::UtcOffset& OffsetFn() {
    static DateAndTimeHelper::UtcOffset offset;
    return offset;
}

system_clock::time_point Now() {
    const auto& clock = ClockFn();
    return clock ? clock() : system_clock::now();
}

// The offset is looked up for the given moment, since daylight saving can change it over the year.
std::chrono::seconds UtcOffsetAt(system_clock::time_point at) {
    if (const auto& offset = OffsetFn()) return offset(at);
    const std::time_t t = system_clock::to_time_t(at);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

// Local wall-clock ticks of a moment.
std::int64_t LocalTicks(system_clock::time_point at) {
    // floor rounds towards the past on both sides of 1970; a plain duration_cast would round
    // forwards for earlier moments.
    const std::int64_t sinceUnix = std::chrono::floor<Ticks>(at.time_since_epoch()).count();
    const std::int64_t offset = UtcOffsetAt(at).count() * DateAndTimeHelper::TicksPerSecond;
    return SatAdd(SatAdd(sinceUnix, kUnixEpochDays * DateAndTimeHelper::TicksPerDay), offset);
}

// A small forward-only reader over the date text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Only the text is upper-cased, so word must be given in capitals. A mismatch consumes
    // nothing, which lets ParseTime try PM after AM.
    bool TakeNoCase(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto c = static_cast<unsigned char>(text_[pos_ + i]);
            if (std::toupper(c) != static_cast<unsigned char>(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && text_[pos_] == ' ') ++pos_;
    }
    // A number of minDigits..maxDigits decimal digits.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        int value = 0;
        std::size_t n = 0;
        while (!AtEnd() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++n;
        }
        // With too few digits, those already read stay consumed; the callers give up on the whole
        // text then.
        if (n < minDigits) return std::nullopt;
        return value;
    }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    std::size_t Position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

enum class DateForm { Invalid, Iso, Slash };

// YYYY-MM-DD or MM/DD/YYYY; the calendar check comes later.
DateForm ParseDate(Cursor& in, DateAndTimeHelper::DateTime& out) {
    const std::size_t start = in.Position();
    const auto first = in.Number(1, 4);
    if (!first) return DateForm::Invalid;
    // The digit count is tested before Take, so a separator is consumed only for the matching
    // form. 2024-3-7 goes this way, 3/7/2024 takes the next branch as month 3, day 7, and 2024/3/7
    // fits neither.
    if (in.Position() - start == 4 && in.Take('-')) {
        const auto month = in.Number(1, 2);
        if (!month || !in.Take('-')) return DateForm::Invalid;
        const auto day = in.Number(1, 2);
        if (!day) return DateForm::Invalid;
        out.year = *first;
        out.month = *month;
        out.day = *day;
        return DateForm::Iso;
    }
    if (in.Position() - start <= 2 && in.Take('/')) {
        const auto day = in.Number(1, 2);
        if (!day || !in.Take('/')) return DateForm::Invalid;
        const auto year = in.Number(4, 4);
        if (!year) return DateForm::Invalid;
        out.year = *year;
        out.month = *first;
        out.day = *day;
        return DateForm::Slash;
    }
    return DateForm::Invalid;
}

// HH:MM[:SS] with an optional AM/PM marker when allowed.
bool ParseTime(Cursor& in, bool allowMeridiem, DateAndTimeHelper::DateTime& out) {
    const auto hour = in.Number(1, 2);
    if (!hour || !in.Take(':')) return false;
    const auto minute = in.Number(2, 2);
    if (!minute) return false;
    int second = 0;
    if (in.Take(':')) {
        const auto s = in.Number(2, 2);
        if (!s) return false;
        second = *s;
    }
    int h = *hour;
    if (allowMeridiem) {
        in.SkipSpaces();
        const bool am = in.TakeNoCase("AM");
        const bool pm = !am && in.TakeNoCase("PM");
        if (am || pm) {
            if (h < 1 || h > 12) return false;
            // 12 is the first hour of each half: 12 AM gives 0, 12 PM gives 0 + 12 = 12, and 3 PM
            // gives 15.
            h = (h % 12) + (pm ? 12 : 0);
        }
    }
    if (h > 23 || *minute > 59 || second > 59) return false;
    out.hour = h;
    out.minute = *minute;
    out.second = second;
    return true;
}

std::optional<DateAndTimeHelper::DateTime> Parse(std::string_view text) {
    Cursor in(Trim(text));
    DateAndTimeHelper::DateTime dt;
    const DateForm form = ParseDate(in, dt);
    if (form == DateForm::Invalid) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{dt.year},
                                          std::chrono::month{static_cast<unsigned>(dt.month)},
                                          std::chrono::day{static_cast<unsigned>(dt.day)}};
    // The calendar check catches dates such as 30 February. Year 0 is valid for chrono but lies
    // before tick 0, hence the extra test.
    if (dt.year < 1 || !ymd.ok()) return std::nullopt;
    if (in.AtEnd()) return dt;  // date only: midnight
    if (!in.Take('T')) {
        if (in.Peek() != ' ') return std::nullopt;
        in.SkipSpaces();
    }
    // AM/PM is accepted only with the slash form. Text left over after the time, such as a zone
    // suffix, rejects the whole input.
    if (!ParseTime(in, form == DateForm::Slash, dt) || !in.AtEnd()) return std::nullopt;
    return dt;
}

// Ticks of the start of the day after the one `localTicks` falls in.
std::int64_t NextMidnight(std::int64_t localTicks) {
    // The division drops the time of day and adding 1 moves to the next day, so exactly at
    // midnight the result is a full day ahead.
    return SatMul(localTicks / DateAndTimeHelper::TicksPerDay + 1, DateAndTimeHelper::TicksPerDay);
}

DateAndTimeHelper::DateTime ParseOrLog(std::string_view text, std::string_view message) {
    if (const auto dt = Parse(text)) return *dt;
    engine::Log::Error("{}{}", message, text);
    // A failed parse yields a default DateTime, so the log entry is what reports it.
    return {};
}

}  // namespace

std::int64_t DateAndTimeHelper::DateTime::Ticks() const {
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // sys_days counts from 1970 and the constant moves the origin, so 0001-01-01 is day 0 and
    // 1970-01-02 is day 719,163. Nothing is checked here: the date must already be valid.
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count() + kUnixEpochDays;
    return days * TicksPerDay +
           (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

void DateAndTimeHelper::SetClock(Clock now) {
    ClockFn() = std::move(now);
}
void DateAndTimeHelper::SetUtcOffset(UtcOffset offset) {
    OffsetFn() = std::move(offset);
}

bool DateAndTimeHelper::UnixTimeExpired(std::int64_t epochSeconds, std::int64_t offSecond) {
    // The sign of the stored time is ignored: -1000 counts as 1000. kMin has no positive
    // counterpart in 64 bits, so it becomes kMax.
    const std::int64_t magnitude =
        epochSeconds == kMin ? kMax : (epochSeconds < 0 ? -epochSeconds : epochSeconds);
    // offSecond brings the expiry forward: 1000 with 10 has expired at second 990 itself, whereas
    // TickTimeExpired needs the clock to be past that point.
    return SatSub(magnitude, offSecond) <= GetCurrentEpochTime();
}

bool DateAndTimeHelper::TickTimeExpired(std::int64_t storedTicks, std::int64_t offSecond) {
    return SatSub(storedTicks, GetSecondInTick(offSecond)) < GetCurrentTimeInTick();
}

std::int64_t DateAndTimeHelper::GetSecondInTick(std::int64_t seconds) {
    return SatMul(seconds, TicksPerSecond);
}
std::int64_t DateAndTimeHelper::GetTickInSecond(std::int64_t ticks) {
    return ticks / TicksPerSecond;
}

std::int64_t DateAndTimeHelper::GetCurrentTimeInTick() {
    return LocalTicks(Now());
}
std::int64_t DateAndTimeHelper::AddToCurrentTickTime(std::int64_t seconds) {
    return SatAdd(GetCurrentTimeInTick(), GetSecondInTick(seconds));
}

std::int64_t DateAndTimeHelper::GetCurrentEpochTime() {
    return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
}
std::int64_t DateAndTimeHelper::GetRemainingTime(std::int64_t expireEpochSeconds) {
    // Negative once the expiry has passed.
    return SatSub(expireEpochSeconds, GetCurrentEpochTime());
}

DateAndTimeHelper::DateTime DateAndTimeHelper::ConvertToDateTime(std::string_view text) {
    return ParseOrLog(text, "Error converting provided date string to DateTime: ");
}
DateAndTimeHelper::DateTime DateAndTimeHelper::ToDate(std::string_view text) {
    return ParseOrLog(text, "Parsing error: ");
}

std::string DateAndTimeHelper::SecondsToMinutesString(std::int64_t seconds) {
    if (seconds <= 0) return "00:00";
    // Exactly one hour still uses the short form: 3600 gives 60:00, 3601 gives 01:00:01.
    if (seconds <= 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string DateAndTimeHelper::GetSecondInFullTimeString(std::int64_t seconds) {
    if (seconds <= 0) return "0 sec";
    std::string out;
    // Units that are zero are left out, so 3600 gives just "1 hrs".
    if (const auto h = seconds / 3600) out += fmt::format("{} hrs", h);
    if (const auto m = seconds % 3600 / 60) out += fmt::format("{} min", m);
    if (const auto s = seconds % 60) out += fmt::format("{} sec", s);
    return out;
}

std::int64_t DateAndTimeHelper::GetMidnightTimeInTick() {
    return NextMidnight(GetCurrentTimeInTick());
}

std::int64_t DateAndTimeHelper::GetTodayRemainingTimeTillMidnight() {
    // The clock is read once for both values; a second read could fall after midnight and give
    // more than a whole day.
    const std::int64_t now = GetCurrentTimeInTick();
    return SatSub(NextMidnight(now), now);
}
