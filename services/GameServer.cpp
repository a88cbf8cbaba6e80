#include "services/GameServer.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "services/MessageCipher.h"
#include "services/RandomHex.h"

#include <algorithm>
#include <utility>

namespace services {

namespace {

using engine::Json;

// A JSON object from a text ("" counts as an empty object), or nullopt.
std::optional<Json> ParseObject(std::string_view text) {
    if (text.empty()) {
        return Json::object();
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}

// The text member `name` of an object, "" when missing or not a text.
std::string TextMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// True for a message id: 1 to kMaxMessageIdLength letters, digits or '_'. Anything else
// (an empty id, bytes that are not text) names no message.
bool IsMessageId(std::string_view id) {
    return !id.empty() && id.size() <= GameServer::kMaxMessageIdLength &&
           std::ranges::all_of(id, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_';
           });
}

// A plain-text HTTP error answer.
HttpServerResponse HttpError(int status, std::string text) {
    return {.status = status, .contentType = "text/plain", .body = std::move(text)};
}

// The encrypted envelope of a successful answer.
HttpServerResponse Success(const std::string& key, const Json& msg) {
    const Json envelope = {{"status", "success"}, {"msg", msg.dump()}};
    return {.status = 200,
            .contentType = "text/plain",
            .body = MessageCipher::Encrypt(key, envelope.dump())};
}

// The encrypted envelope of a refusal with an error record.
HttpServerResponse Refusal(const std::string& key, int code, const std::string& text) {
    const Json error = {{"errorCode", code}, {"errorMsg", text}, {"action", 0}};
    const Json envelope = {{"status", "fail"}, {"msg", error.dump()}};
    return {.status = 200,
            .contentType = "text/plain",
            .body = MessageCipher::Encrypt(key, envelope.dump())};
}

}  // namespace

GameServer::GameServer(std::string messageKey, std::unique_ptr<engine::Prefs> store)
    : _messageKey(std::move(messageKey)), _store(std::move(store)) {}

GameServer::~GameServer() = default;

ServerAccount& GameServer::FindAccount(const std::string& playerId) {
    const auto kept = _accounts.find(playerId);
    if (kept != _accounts.end()) {
        return kept->second;
    }
    ServerAccount account;
    account.playerId = playerId;
    const std::string key = std::string(kAccountKeyPrefix) + playerId;
    if (const auto text = _store ? _store->GetString(key) : std::nullopt) {
        if (auto stored = engine::ParseRecord<ServerAccount>(*text)) {
            account = std::move(*stored);
            account.playerId = playerId;
        } else {
            // The parser's reason quotes the stored text, which is personal: not logged.
            engine::Log::Error("services: a stored account is unreadable, starting anew");
        }
    }
    return _accounts.emplace(playerId, std::move(account)).first->second;
}

void GameServer::SaveAccount(const ServerAccount& account) {
    if (_store) {
        _store->SetString(std::string(kAccountKeyPrefix) + account.playerId,
                          engine::RecordToText(account));
    }
}

HttpServerResponse GameServer::Handle(const HttpServerRequest& request) {
    if (request.method != "POST") {
        return HttpError(405, "messages are posted");
    }
    std::string id = request.target.substr(1);
    if (id.empty()) {
        id = request.Header("url").value_or("");
    }
    if (!IsMessageId(id)) {
        return HttpError(400, "not a message id");
    }
    const std::string token = request.Header("token").value_or("");
    std::lock_guard lock(_mutex);
    if (id == "connect" || id == "checkaudit") {
        const auto plain = MessageCipher::Decrypt(_messageKey, request.body);
        const auto body = plain ? ParseObject(*plain) : std::nullopt;
        if (!body) {
            return HttpError(400, "the body is not a JSON object under the message key");
        }
        if (id == "connect") {
            return Connect(*body);
        }
        _auditNotices.push_back(TextMember(*body, "content"));
        return Success(_messageKey, Json::object());
    }
    return SessionMessage(id, token, request.body);
}

HttpServerResponse GameServer::Connect(const engine::Json& body) {
    const std::string playerId = TextMember(body, "playerId");
    if (playerId.empty() || playerId.size() > kMaxPlayerIdLength) {
        return Refusal(_messageKey, 400, "playerId missing or too long");
    }
    ServerAccount& account = FindAccount(playerId);
    account.gameId = TextMember(body, "gameId");
    SaveAccount(account);
    const std::string token = RandomHex(16);
    Session session{.playerId = playerId, .key = RandomHex(kSessionKeyLength / 2)};
    const Json answer = {{"token", token},
                         {"signKey", session.key},
                         {"adCoin", account.adCoin},
                         {"adCount", account.adCount},
                         {"guest", account.Guest()}};
    _sessions[token] = std::move(session);
    engine::Log::Info("services: player connected");
    return Success(_messageKey, answer);
}

HttpServerResponse GameServer::SessionMessage(const std::string& id, const std::string& token,
                                              const std::string& body) {
    const auto session = _sessions.find(token);
    if (session == _sessions.end()) {
        return HttpError(401, "no session for this token");
    }
    const std::string& key = session->second.key;
    const auto plain =
        body.empty() ? std::optional<std::string>("") : MessageCipher::Decrypt(key, body);
    const auto object = plain ? ParseObject(*plain) : std::nullopt;
    if (!object) {
        return HttpError(400, "the body is not a JSON object under the session key");
    }
    ServerAccount& account = FindAccount(session->second.playerId);
    const std::optional<Json> answer = Answer(id, *object, account);
    if (!answer) {
        return Refusal(key, 404, "unknown message");
    }
    SaveAccount(account);
    return Success(key, *answer);
}

std::optional<engine::Json> GameServer::Answer(const std::string& id, const engine::Json& body,
                                               ServerAccount& account) {
    if (id == "addadcount") {
        const auto type = body.find("adType");
        const auto info = body.find("aAdInfo");
        if (type == body.end() || !type->is_number_integer() || info == body.end() ||
            !info->is_object()) {
            return Json{{"counted", false}};
        }
        const auto kind = type->get<std::int64_t>();
        if (kind == 1 || kind == 2) {
            account.adCount += 1;
            account.adCoin += kind == 1 ? kAdCoinPerVideo : 0;
        }
        return Json{{"counted", kind == 1 || kind == 2}};
    }
    if (id == "syncadcount") {
        return Json{{"adCoin", account.adCoin}, {"adCount", account.adCount}};
    }
    if (id == "bindwechat") {
        const std::string userId = TextMember(body, "userId");
        const std::string openId = TextMember(body, "openId");
        const bool success = !userId.empty() && !openId.empty();
        if (success) {
            account.userId = userId;
            account.openId = openId;
        }
        return Json{{"success", success}};
    }
    if (id == "withdraw") {
        const bool success = PayWithdrawal(TextMember(body, "withdrawId"), account);
        return Json{{"success", success}, {"adCoin", account.adCoin}, {"adCount", account.adCount}};
    }
    return std::nullopt;
}

bool GameServer::PayWithdrawal(const std::string& withdrawId, ServerAccount& account) {
    // A withdrawal id names the option and which withdrawal of it this is, in decimal.
    const bool wellFormed =
        !withdrawId.empty() && withdrawId.size() <= 9 &&
        std::ranges::all_of(withdrawId, [](char c) { return c >= '0' && c <= '9'; });
    if (account.Guest() || !wellFormed) {
        return false;
    }
    if (std::ranges::find(account.paidWithdrawals, withdrawId) != account.paidWithdrawals.end()) {
        engine::Log::Info("services: a withdrawal paid before is answered again, not paid again");
        return true;
    }
    if (account.paidWithdrawals.size() >= kMaxWithdrawals) {
        return false;
    }
    // The stand-in pays the option and leaves the balances as they are.
    account.paidWithdrawals.push_back(withdrawId);
    return true;
}

std::optional<ServerAccount> GameServer::Account(const std::string& playerId) const {
    std::lock_guard lock(_mutex);
    const auto it = _accounts.find(playerId);
    return it != _accounts.end() ? std::optional(it->second) : std::nullopt;
}

std::vector<std::string> GameServer::AuditNotices() const {
    std::lock_guard lock(_mutex);
    return _auditNotices;
}

}  // namespace services
