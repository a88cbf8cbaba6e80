/*
 * Turns one source of Unix seconds into the dates the services work with. The local date and its
 * text each read Now() once and break that instant down in the process's time zone. Parsing goes
 * the other way, from text to a day, and uses neither the source nor the time zone.
 */
#include "services/ServicesClock.h"

#include <charconv>
#include <ctime>
#include <utility>

namespace services {

namespace {

// The local broken-down time of Unix seconds.
std::tm LocalTime(std::int64_t seconds) {
    const auto now = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

ServicesClock::ServicesClock() : _source(WallNow) {}

// Calling an empty std::function throws, so an empty source is replaced here and Now() can call
// _source unchecked.
ServicesClock::ServicesClock(Source source)
    : _source(source ? std::move(source) : Source(WallNow)) {}

std::chrono::year_month_day ServicesClock::LocalDate() const {
    const std::tm local = LocalTime(Now());
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 arrives as 124, 2 and 5.
    return std::chrono::year(local.tm_year + 1900) / static_cast<unsigned>(local.tm_mon + 1) /
           static_cast<unsigned>(local.tm_mday);
}

std::string ServicesClock::LocalDateText() const {
    const std::tm local = LocalTime(Now());
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::optional<std::chrono::sys_days> ServicesClock::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        // from_chars stops at the first character that is no digit, so "1x" would read as 1
        // without the check of end.
        return error == std::errc() && end == first + length ? std::optional(value) : std::nullopt;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses days the calendar lacks, such as 2023-02-29.
    return date.ok() ? std::optional(std::chrono::sys_days(date)) : std::nullopt;
}

std::int64_t ServicesClock::WallNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace services
