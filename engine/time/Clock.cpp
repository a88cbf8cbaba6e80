#include "engine/time/Clock.h"

#include "engine/math/SaturatingMath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Largest valid moment: 9999-12-31 23:59:59.9999999.
constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

// The frozen moment while tests hold the clock.
std::optional<Ticks>& FrozenNow() {
    static std::optional<Ticks> now;
    return now;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years start in March so that the leap day ends the year.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days lie between 0000-03-01 and 0001-01-01.
    return era * 146'097 + dayOfEra - 306;
}

// The date that lies the given number of days after 0001-01-01 (days >= 0).
LocalDateTime CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    LocalDateTime date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

// The machine's current offset from UTC in seconds (daylight saving included).
std::int64_t LocalUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

// The value of `count` decimal digits at `text[at]`; nullopt when one is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads "yyyy-MM-dd" at the start of the text, whose length has been checked.
std::optional<LocalDateTime> ReadDate(std::string_view text) {
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    LocalDateTime date;
    date.year = *year;
    date.month = *month;
    date.day = *day;
    return date;
}

// Writes `value` as `count` decimal digits at `text[at]`. Dates are formatted by hand, not by
// snprintf, as the game asks for today's date many times a frame; ToLocal keeps every field in
// range (year 1 to 9999), so the digits are what "%04d" and "%02d" would write.
void WriteDigits(std::string& text, std::size_t at, std::size_t count, int value) {
    for (std::size_t i = at + count; i > at; --i) {
        text[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Writes "yyyy-MM-dd" over the start of the text.
void WriteDate(std::string& text, const LocalDateTime& date) {
    WriteDigits(text, 0, 4, date.year);
    WriteDigits(text, 5, 2, date.month);
    WriteDigits(text, 8, 2, date.day);
}

}  // namespace

Ticks Clock::Now() {
    if (FrozenNow()) {
        return *FrozenNow();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNanos =
        std::chrono::duration_cast<std::chrono::duration<Ticks, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return UnixEpochInLocalTime() + hundredNanos.count();
}

void Clock::SetNow(Ticks now) {
    FrozenNow() = now;
}

void Clock::AdvanceSeconds(double seconds) {
    if (FrozenNow() && std::isfinite(seconds)) {
        *FrozenNow() += std::llround(seconds * static_cast<double>(kTicksPerSecond));
    }
}

void Clock::UseSystemClock() {
    FrozenNow().reset();
}

std::optional<Ticks> Clock::FromLocal(const LocalDateTime& time) {
    if (time.year < 1 || time.year > 9999 || time.month < 1 || time.month > 12 || time.day < 1 ||
        time.day > DaysInMonth(time.year, time.month) || time.hour < 0 || time.hour > 23 ||
        time.minute < 0 || time.minute > 59 || time.second < 0 || time.second > 59) {
        return std::nullopt;
    }
    const std::int64_t seconds = DaysFromCivil(time.year, time.month, time.day) * 86'400 +
                                 time.hour * 3'600 + time.minute * 60 + time.second;
    return seconds * kTicksPerSecond;
}

LocalDateTime Clock::ToLocal(Ticks ticks) {
    // Moments outside the calendar's range (a corrupt stored value) are held at its ends.
    const Ticks clamped = std::clamp<Ticks>(ticks, 0, kMaxTicks);
    const std::int64_t seconds = clamped / kTicksPerSecond;
    const std::int64_t secondOfDay = seconds % 86'400;
    LocalDateTime time = CivilFromDays(seconds / 86'400);
    time.hour = static_cast<int>(secondOfDay / 3'600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    return time;
}

Ticks Clock::Midnight(Ticks ticks) {
    const Ticks intoDay = ticks % kTicksPerDay;
    // Within a day of the smallest tick value there is no midnight to go back to: held there.
    return SaturatingMath::Subtract(ticks, intoDay < 0 ? intoDay + kTicksPerDay : intoDay);
}

Ticks Clock::Today() {
    return Midnight(Now());
}

Ticks Clock::UnixEpochInLocalTime() {
    return kUnixEpochTicks + LocalUtcOffsetSeconds() * kTicksPerSecond;
}

std::string Clock::FormatDateTime(Ticks ticks) {
    const LocalDateTime t = ToLocal(ticks);
    std::string text = "0000-00-00 00:00:00";
    WriteDate(text, t);
    WriteDigits(text, 11, 2, t.hour);
    WriteDigits(text, 14, 2, t.minute);
    WriteDigits(text, 17, 2, t.second);
    return text;
}

std::string Clock::FormatDate(Ticks ticks) {
    std::string text = "0000-00-00";
    WriteDate(text, ToLocal(ticks));
    return text;
}

std::optional<Ticks> Clock::ParseDateTime(std::string_view text) {
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto time = ReadDate(text);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!time || !hour || !minute || !second) {
        return std::nullopt;
    }
    time->hour = *hour;
    time->minute = *minute;
    time->second = *second;
    return FromLocal(*time);
}

std::optional<Ticks> Clock::ParseDate(std::string_view text) {
    if (text.size() != 10) {
        return std::nullopt;
    }
    const auto date = ReadDate(text);
    return date ? FromLocal(*date) : std::nullopt;
}

}  // namespace engine
