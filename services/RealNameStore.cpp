#include "services/RealNameStore.h"

#include "engine/log/Log.h"
#include "services/AccountStore.h"
#include "services/PostgresRealNameStore.h"
#include "services/SqliteRealNameStore.h"

#include <chrono>

namespace services {

namespace {

// The range of stored birth days (days since 1970-01-01) a record may hold.
constexpr std::int64_t kFirstBirthDay =
    std::chrono::sys_days(std::chrono::year(1900) / 1 / 1).time_since_epoch().count();
constexpr std::int64_t kLastBirthDay =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count();

}  // namespace

std::unique_ptr<RealNameStore> RealNameStore::Open(const std::filesystem::path& location,
                                                   std::string& error) {
    if (AccountStore::IsPostgres(location)) {
        return PostgresRealNameStore::Open(location.string(), error);
    }
    return SqliteRealNameStore::Open(location, error);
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
