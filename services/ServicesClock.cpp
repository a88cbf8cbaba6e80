#include "services/ServicesClock.h"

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

ServicesClock::ServicesClock(Source source)
    : _source(source ? std::move(source) : Source(WallNow)) {}

std::chrono::year_month_day ServicesClock::LocalDate() const {
    const std::tm local = LocalTime(Now());
    return std::chrono::year(local.tm_year + 1900) / static_cast<unsigned>(local.tm_mon + 1) /
           static_cast<unsigned>(local.tm_mday);
}

std::string ServicesClock::LocalDateText() const {
    const std::tm local = LocalTime(Now());
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::int64_t ServicesClock::WallNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace services
