#include "services/RealNameStore.h"

#include "engine/log/Log.h"
#include "services/AccountStore.h"
#include "services/SqliteRealNameStore.h"

#include <atomic>
#include <chrono>

namespace services {

namespace {

// The range of stored birth days (days since 1970-01-01) a record may hold.
constexpr std::int64_t kFirstBirthDay =
    std::chrono::sys_days(std::chrono::year(1900) / 1 / 1).time_since_epoch().count();
// Both bounds are inclusive: 1900-01-01 is day -25567 and 9999-12-31 is day 2932896.
constexpr std::int64_t kLastBirthDay =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count();

// Opens PostgreSQL addresses; none until the PostgreSQL stores are installed.
std::atomic<RealNameStore::PostgresOpener> g_postgres{nullptr};

}  // namespace

std::unique_ptr<RealNameStore> RealNameStore::Open(const std::filesystem::path& location,
                                                   std::string& error) {
    if (AccountStore::IsPostgres(location)) {
        const PostgresOpener opener = g_postgres;
        if (!opener) {
            error = AccountStore::NoPostgresText(location);
            return nullptr;
        }
        return opener(location.string(), error);
    }
    return SqliteRealNameStore::Open(location, error);
}

void RealNameStore::SetPostgresOpener(PostgresOpener opener) {
    g_postgres = opener;
}

std::optional<RealNameRecord> RealNameStore::RecordOf(std::int64_t appId,
                                                      const std::string& playerId, std::string pi,
                                                      std::string idSalt, std::string idDigest,
                                                      std::int64_t birthDay,
                                                      std::int64_t lastLogin) {
    if (birthDay < kFirstBirthDay || birthDay > kLastBirthDay) {
        engine::Log::Error("services: a real-name record holds no birth date; it is ignored");
        return std::nullopt;
    }
    return RealNameRecord{.appId = appId,
                          .playerId = playerId,
                          .pi = std::move(pi),
                          .idSalt = std::move(idSalt),
                          .idDigest = std::move(idDigest),
                          .birthDate = std::chrono::year_month_day(
                              std::chrono::sys_days(std::chrono::days(birthDay))),
                          .lastLogin = lastLogin};
}

std::int64_t RealNameStore::BirthDayOf(const RealNameRecord& record) {
    return std::chrono::sys_days(record.birthDate).time_since_epoch().count();
}

}  // namespace services
