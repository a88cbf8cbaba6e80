#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace services {

// What the real-name service keeps about one verified player: no name and no ID-card number,
// only what answers a query and recognises the same number again.
struct RealNameRecord {
    std::int64_t appId = 0;                 // the application the player plays
    std::string playerId;                   // the game's player GUID
    std::string pi;                         // the service's identifier of the verified person
    std::string idSalt;                     // random salt of idDigest, hexadecimal
    std::string idDigest;                   // salted digest of the ID-card number, hexadecimal
    std::chrono::year_month_day birthDate;  // the age is derived from it on each answer
    std::int64_t lastLogin = 0;  // Unix time of the last login report, 0 before the first
};

}  // namespace services
