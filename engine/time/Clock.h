#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment of local wall time in ticks: 100-nanosecond units since 0001-01-01 00:00:00 (proleptic
// Gregorian calendar). Local time is stored as is: converting ticks to a date needs no time zone.
using Ticks = std::int64_t;

// Calendar fields of a local moment.
struct LocalDateTime {
    int year = 1;    // 1 to 9999
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
};

// The local wall clock. Tests freeze or move it; the game reads it through Now().
class Clock {
public:
    // Ticks in one second.
    static constexpr Ticks kTicksPerSecond = 10'000'000;
    // Ticks in one day.
    static constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;

    // The current local time (the frozen time while one is set).
    static Ticks Now();
    // Freezes the clock at the given local time (tests).
    static void SetNow(Ticks now);
    // Moves a frozen clock forward by the given seconds (tests); no effect on the system clock.
    static void AdvanceSeconds(double seconds);
    // Returns to the system clock.
    static void UseSystemClock();

    // Ticks of a local date-time; fields outside their ranges give nullopt.
    static std::optional<Ticks> FromLocal(const LocalDateTime& time);
    // Calendar fields of a moment.
    static LocalDateTime ToLocal(Ticks ticks);
    // 00:00:00 of the day the moment lies in.
    static Ticks Midnight(Ticks ticks);
    // 00:00:00 of today's local date.
    static Ticks Today();
    // Ticks of 1970-01-01 00:00:00 UTC expressed in local time (the time zone's offset applied).
    static Ticks UnixEpochInLocalTime();

    // "yyyy-MM-dd HH:mm:ss".
    static std::string FormatDateTime(Ticks ticks);
    // "yyyy-MM-dd".
    static std::string FormatDate(Ticks ticks);
    // Strict parse of "yyyy-MM-dd HH:mm:ss" (two-digit fields zero-padded, a valid calendar date).
    static std::optional<Ticks> ParseDateTime(std::string_view text);
    // Strict parse of "yyyy-MM-dd".
    static std::optional<Ticks> ParseDate(std::string_view text);
};

}  // namespace engine
