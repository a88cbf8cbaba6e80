#include "services/RealNameService.h"

#include "engine/crypto/Crypto.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "services/IdCardNumber.h"
#include "services/RandomHex.h"
#include "services/SignedForm.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <utility>

namespace services {

namespace {

using engine::Json;

constexpr std::string_view kQueryPath = "/api/open/queryRealName";
constexpr std::string_view kVerifyPath = "/api/open/realNameAuth";
constexpr std::string_view kLoginPath = "/api/open/loginReport";

// Rounds of the salted digest of ID-card numbers: slow enough that the few numbers a record
// could hold are not found by trying them all cheaply.
constexpr int kDigestRounds = 20000;
// Bytes of a salt and of a person's identifier.
constexpr std::size_t kSaltBytes = 16;

// A refusal with its code.
struct Refusal {
    int code;
    const char* message;
};

// The JSON answer of the service.
HttpServerResponse Reply(const Json& answer) {
    // Refusals travel with HTTP status 200 as well; the caller tells them apart by "code" in the
    // body.
    return {.status = 200, .contentType = "application/json", .body = answer.dump()};
}

Json Refused(const Refusal& refusal) {
    return {{"code", refusal.code}, {"data", Json::object()}, {"msg", refusal.message}};
}

// A decimal integer field (no sign, at most 18 digits), or nullopt.
std::optional<std::int64_t> Integer(const SignedForm& form, std::string_view key) {
    const auto text = form.Value(key);
    // Eighteen digits always fit in 64 bits, so a longer text is refused before it is converted.
    if (!text || text->empty() || text->size() > 18) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, value);
    // Conversion stops at the first character that is not a digit, so "12a" is caught by `end`
    // falling short of `last`.
    return error == std::errc() && end == last && value >= 0 ? std::optional(value) : std::nullopt;
}

// A text field of 1 to kMaxFieldBytes bytes of valid UTF-8 without control characters, or
// nullopt.
std::optional<std::string> Text(const SignedForm& form, std::string_view key) {
    auto text = form.Value(key);
    // Sanitize serves as the validity test: text it would change is not valid UTF-8. The cast to
    // unsigned char keeps bytes from 0x80 up, as in Chinese names, from counting as negative and
    // so as control characters.
    if (!text || text->empty() || text->size() > RealNameService::kMaxFieldBytes ||
        engine::Utf8::Sanitize(*text) != *text ||
        std::ranges::any_of(*text, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return std::nullopt;
    }
    return text;
}

// The salted digest of an ID-card number, hexadecimal.
std::string IdDigest(const std::string& number, const std::string& salt) {
    // The salt goes in as its hexadecimal text, not as decoded bytes, and must be used the same
    // way each time, or kept digests stop matching. The 32 bytes become 64 characters.
    std::array<unsigned char, 32> digest{};
    PKCS5_PBKDF2_HMAC(number.data(), static_cast<int>(number.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), kDigestRounds, EVP_sha256(),
                      static_cast<int>(digest.size()), digest.data());
    return engine::Crypto::ToHex(digest);
}

}  // namespace

RealNameService::RealNameService(std::string appSecret, std::unique_ptr<RealNameStore> store,
                                 ServicesClock clock)
    : _appSecret(std::move(appSecret)), _clock(std::move(clock)), _store(std::move(store)) {}

RealNameService::~RealNameService() = default;

HttpServerResponse RealNameService::Handle(const HttpServerRequest& request) {
    const std::string_view path = request.target;
    if (path != kQueryPath && path != kVerifyPath && path != kLoginPath) {
        return {.status = 404, .contentType = "text/plain", .body = "no such service"};
    }
    if (request.method != "POST") {
        return {.status = 405, .contentType = "text/plain", .body = "requests are posted"};
    }
    const auto form = SignedForm::Parse(request.body, _appSecret);
    if (!form) {
        return Reply(Refused({kBadSignature, "the form is not signed with the secret"}));
    }
    std::lock_guard lock(_mutex);
    if (path != kVerifyPath) {
        if (const auto time = Integer(*form, "time")) {
            const std::int64_t now = _clock.Now();
            switch (_replays.Admit(form->Signature(), *time, now)) {
                case ReplayGuard::Verdict::Stale:
                    return Reply(Refused({kStale, "the time is not within minutes of the clock"}));
                case ReplayGuard::Verdict::Replayed:
                    return Reply(Refused({kReplayed, "the same request came before"}));
                case ReplayGuard::Verdict::Admitted:
                    break;
            }
            // Another process on the same records may have answered it: the store remembers
            // the window's requests of them all.
            const auto first =
                _store->RecordRequest(form->Signature(), *time, now - ReplayGuard::kWindowSeconds);
            if (!first) {
                return Reply(Refused({kNotStored, "the request could not be recorded"}));
            }
            if (!*first) {
                return Reply(Refused({kReplayed, "the same request came before"}));
            }
        }
    }
    if (path == kQueryPath) {
        return Reply(Query(*form));
    }
    return Reply(path == kVerifyPath ? Verify(*form) : LoginReport(*form));
}

Json RealNameService::Answer(const RealNameRecord& record, const std::string& md5IdCard) const {
    return {{"code", 0},
            {"data",
             {{"real_name", ""},
              {"id_card", ""},
              {"age", IdCardNumber::AgeOn(record.birthDate, _clock.LocalDate())},
              {"status", kVerified},
              {"ids", {{"md5_id_card", md5IdCard}}},
              {"pi", record.pi}}},
            {"msg", "ok"}};
}

Json RealNameService::Query(const SignedForm& form) {
    const auto appId = Integer(form, "app_id");
    const auto playerId = Text(form, "player_id");
    // sub_app_id and time must be well-formed integers, but their values are not used here.
    if (!appId || !playerId || !Integer(form, "sub_app_id") || !Integer(form, "time")) {
        return Refused({kBadForm, "app_id, player_id, sub_app_id and time are required"});
    }
    if (const auto record = _store->Find(*appId, *playerId)) {
        return Answer(*record);
    }
    // An unknown player is a successful answer with status 0, not a refusal.
    return {{"code", 0},
            {"data",
             {{"real_name", ""},
              {"id_card", ""},
              {"age", 0},
              {"status", 0},
              {"ids", {{"md5_id_card", ""}}},
              {"pi", ""}}},
            {"msg", "not verified"}};
}

Json RealNameService::Verify(const SignedForm& form) {
    const auto appId = Integer(form, "app_id");
    const auto playerId = Text(form, "player_id");
    const auto idCard = form.Value("id_card");
    if (!appId || !playerId || !idCard || !Integer(form, "sub_app_id")) {
        return Refused(
            {kBadForm, "app_id, id_card, player_id, real_name and sub_app_id are required"});
    }
    const auto number = IdCardNumber::Parse(*idCard, _clock.LocalDate());
    if (!number) {
        return Refused({kBadIdCard, "not a valid ID-card number"});
    }
    if (!Text(form, "real_name")) {
        return Refused({kBadName, "not a legal name"});
    }
    RealNameRecord record;
    const auto kept = _store->Find(*appId, *playerId);
    if (kept && IdDigest(number->Text(), kept->idSalt) == kept->idDigest) {
        record = *kept;  // the same person again keeps their identifier
    } else {
        record.appId = *appId;
        record.playerId = *playerId;
        record.pi = RandomHex(kSaltBytes);
        record.idSalt = RandomHex(kSaltBytes);
        record.idDigest = IdDigest(number->Text(), record.idSalt);
        record.birthDate = number->BirthDate();
    }
    if (!_store->Save(record)) {
        return Refused({kNotStored, "the record could not be kept"});
    }
    return Answer(record, engine::Crypto::Md5Hex(number->Text()));
}

Json RealNameService::LoginReport(const SignedForm& form) {
    const auto appId = Integer(form, "app_id");
    const auto playerId = Text(form, "player_id");
    const auto pi = Text(form, "pi");
    const auto time = Integer(form, "time");
    if (!appId || !playerId || !pi || !time || !Integer(form, "sub_app_id")) {
        return Refused({kBadForm, "app_id, pi, player_id, sub_app_id and time are required"});
    }
    const auto record = _store->Find(*appId, *playerId);
    // The identifier must be the one in the player's current record, so a login cannot be reported
    // for a person since replaced.
    if (!record || record->pi != *pi) {
        return Refused({kNotVerified, "no verified person of this player"});
    }
    if (!_store->SetLastLogin(*appId, *playerId, *time)) {
        return Refused({kNotStored, "the login could not be kept"});
    }
    // `record` was read before the login time was set, which does not matter because Answer leaves
    // that time out.
    return Answer(*record);
}

}  // namespace services
