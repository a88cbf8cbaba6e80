#pragma once

#include "engine/json/Json.h"
#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"
#include "services/RealNameStore.h"
#include "services/ReplayGuard.h"
#include "services/ServicesClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace services {

class SignedForm;

// The stand-in real-name (anti-addiction) service: signed form posts to
// "/api/open/queryRealName", "/api/open/realNameAuth" and "/api/open/loginReport", each answered
// with JSON {"code", "data", "msg"}: code 0 and the player's record as data, or one of the
// refusal codes below with an empty record. A verification checks the ID-card number (check
// character, birth date) and keeps, per application and player, only a salted digest of the
// number, the birth date and the person's identifier "pi"; the age is derived from the birth
// date on every answer. A query and a login report carry their `time`: it must lie within
// ReplayGuard's window around the services' clock, and the same signed request is answered once,
// by this process or any other sharing its store (a verification carries no time; sent again it
// keeps the same record again). Requests that
// are not posts to these paths get an HTTP error. Safe to call from several threads.
class RealNameService {
public:
    // Refusal codes of the answers.
    static constexpr int kBadForm = 1;       // a field is missing or malformed
    static constexpr int kBadSignature = 2;  // the body is not signed with the secret
    static constexpr int kBadIdCard = 3;     // the ID-card number is not a valid number
    static constexpr int kBadName = 4;       // the legal name is empty or not a name
    static constexpr int kNotVerified = 5;   // a login report of no verified person
    static constexpr int kNotStored = 6;     // the record could not be written
    static constexpr int kStale = 7;         // the request's time is too far from the clock
    static constexpr int kReplayed = 8;      // the same signed request came before
    // Status of a verified record ("status" of the answer; 0 is "not verified").
    static constexpr int kVerified = 1;
    // Longest player id, person id and legal name accepted, in bytes.
    static constexpr std::size_t kMaxFieldBytes = 128;

    // A service that checks signatures with `appSecret` and keeps its records in `store`;
    // `clock` gives the date ages are counted to (the local wall-clock date by default).
    RealNameService(std::string appSecret, std::unique_ptr<RealNameStore> store,
                    ServicesClock clock = {});
    ~RealNameService();
    RealNameService(const RealNameService&) = delete;
    RealNameService& operator=(const RealNameService&) = delete;

    // Answers one HTTP request.
    HttpServerResponse Handle(const HttpServerRequest& request);

private:
    // Answers a query: the player's record, or status 0 when there is none.
    engine::Json Query(const SignedForm& form);
    // Answers a verification: checks the number and the name and keeps the record.
    engine::Json Verify(const SignedForm& form);
    // Answers a login report of a verified player.
    engine::Json LoginReport(const SignedForm& form);
    // The answer's record of a kept record.
    engine::Json Answer(const RealNameRecord& record, const std::string& md5IdCard = "") const;

    std::string _appSecret;                 // signs the requests; never logged
    ServicesClock _clock;                   // the date ages are counted to
    std::mutex _mutex;                      // serialises the store and the guard
    std::unique_ptr<RealNameStore> _store;  // the records
    ReplayGuard _replays;                   // the timed requests admitted lately
};

}  // namespace services
