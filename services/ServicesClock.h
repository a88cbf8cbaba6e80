#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The one source of the services' dates and times: seconds since 1970-01-01 UTC. The wall clock
// by default; a program that plays on a clock of its own (a seeded, repeatable session) hands its
// clock in, so every date the services record follows the game's. Called from server threads:
// a clock handed in must be safe to call from several threads at once.
class ServicesClock {
public:
    // Unix seconds now.
    using Source = std::function<std::int64_t()>;

    // The wall clock.
    ServicesClock();
    // The clock `source`; the wall clock when `source` is empty.
    explicit ServicesClock(Source source);

    // Unix seconds now.
    std::int64_t Now() const { return _source(); }
    // The local calendar date now.
    std::chrono::year_month_day LocalDate() const;
    // The local date now as "yyyy-MM-dd".
    std::string LocalDateText() const;
    // Unix seconds of the wall clock.
    static std::int64_t WallNow();
    // The date of a "yyyy-MM-dd" text (as LocalDateText writes it), or nullopt.
    static std::optional<std::chrono::sys_days> ParseDate(std::string_view text);

private:
    Source _source;  // where the seconds come from
};

}  // namespace services
