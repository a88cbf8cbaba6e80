/*
 * Answers the game's encrypted HTTP messages from an account store. Handle finds the message id
 * and then holds the mutex until the answer is built: "connect" opens a session under the built-in
 * key, "checkaudit" keeps a notice, and other ids go to SessionMessage, which decrypts with the
 * session's key. There one transaction spans the work: the account is read into a copy, Answer
 * changes that copy and writes evidence to the store, and the copy is saved and committed last.
 * The private methods take no lock themselves and rely on the one Handle holds.
 */
#include "services/GameServer.h"

#include "engine/log/Log.h"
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
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. Valid
    // JSON that is not an object, such as [1] or 5, is turned down as well, so callers can look up
    // members without checking the type.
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
    // The ranges are plain ASCII, so the result does not depend on the locale. A target with a
    // query fails here: in "withdraw?x=1" the question mark is not an accepted character.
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
    // The answer is dumped to text first and goes into the envelope as a string, not as a nested
    // object, so a receiver has to parse twice: once for the envelope and once for "msg".
    const Json envelope = {{"status", "success"}, {"msg", msg.dump()}};
    return {.status = 200,
            .contentType = "text/plain",
            .body = MessageCipher::Encrypt(key, envelope.dump())};
}

// The encrypted envelope of a refusal with an error record.
HttpServerResponse Refusal(const std::string& key, int code, const std::string& text) {
    const Json error = {{"errorCode", code}, {"errorMsg", text}, {"action", 0}};
    const Json envelope = {{"status", "fail"}, {"msg", error.dump()}};
    // A refusal also has HTTP status 200; the "fail" inside the encrypted envelope is what tells
    // it from a success.
    return {.status = 200,
            .contentType = "text/plain",
            .body = MessageCipher::Encrypt(key, envelope.dump())};
}

}  // namespace

// Takes ownership of the store, which must not be null because the methods use it unchecked.
GameServer::GameServer(std::string messageKey, std::unique_ptr<AccountStore> accounts,
                       WithdrawalRules rules, ServicesClock clock)
    : _messageKey(std::move(messageKey)),
      _rules(std::move(rules)),
      _clock(std::move(clock)),
      _accounts(std::move(accounts)) {}

GameServer::~GameServer() = default;

// Keeps two cases apart that must not be mixed: a failed read gives nullopt, while a successful
// read that finds nobody gives a fresh account with just the player id filled in. The fresh
// account exists in memory only until the caller saves it.
std::optional<ServerAccount> GameServer::FindAccount(const std::string& playerId) const {
    std::optional<ServerAccount> account;
    if (!_accounts->Find(playerId, account)) {
        return std::nullopt;
    }
    if (!account) {
        account.emplace().playerId = playerId;
    }
    return account;
}

HttpServerResponse GameServer::Handle(const HttpServerRequest& request) {
    if (request.method != "POST") {
        return HttpError(405, "messages are posted");
    }
    // Drops the leading slash: "/withdraw" becomes "withdraw", and "/" becomes an empty id, which
    // sends the lookup to the "url" header.
    std::string id = request.target.substr(1);
    if (id.empty()) {
        id = request.Header("url").value_or("");
    }
    if (!IsMessageId(id)) {
        return HttpError(400, "not a message id");
    }
    const std::string token = request.Header("token").value_or("");
    // Held until the answer is returned, store access included, so this process handles one
    // message at a time. The mutex is not recursive: calling Account, Payments or AuditNotices
    // from code below this point would deadlock.
    std::lock_guard lock(_mutex);
    if (id == "connect" || id == "checkaudit") {
        const auto plain = MessageCipher::Decrypt(_messageKey, request.body);
        // A body that does not decrypt and one that decrypts to something other than an object
        // both end as nullopt and get the same 400.
        const auto body = plain ? ParseObject(*plain) : std::nullopt;
        if (!body) {
            return HttpError(400, "the body is not a JSON object under the message key");
        }
        if (id == "connect") {
            return Connect(*body);
        }
        // A notice without a "content" text is still recorded, as an empty string.
        _auditNotices.push_back(TextMember(*body, "content"));
        return Success(_messageKey, Json::object());
    }
    return SessionMessage(id, token, request.body);
}

// Reads or creates the account, then stores the account, the active day and the new session in one
// transaction. The token is answered after the commit, so a client does not receive one whose
// session was not stored.
HttpServerResponse GameServer::Connect(const engine::Json& body) {
    const std::string playerId = TextMember(body, "playerId");
    if (playerId.empty() || playerId.size() > kMaxPlayerIdLength) {
        return Refusal(_messageKey, 400, "playerId missing or too long");
    }
    // Opened before the account is read, so that the read and the later save belong to the same
    // transaction.
    AccountStore::Transaction transaction(*_accounts);
    std::optional<ServerAccount> found = FindAccount(playerId);
    if (!transaction.Open() || !found) {
        return HttpError(500, "the account cannot be read");
    }
    ServerAccount& account = *found;
    // Overwritten at every connect; a body without "gameId" leaves it empty.
    account.gameId = TextMember(body, "gameId");
    const std::string token = RandomHex(16);
    // RandomHex counts bytes and writes two digits for each, so 32 / 2 = 16 bytes give the 32
    // characters of the key.
    const AccountStore::Session session{.playerId = playerId,
                                        .key = RandomHex(kSessionKeyLength / 2)};
    // The chain stops at the first failure, so Commit is reached only when each write before it
    // succeeded.
    if (!_accounts->Save(account) || !_accounts->MarkActive(playerId, _clock.LocalDateText()) ||
        !_accounts->OpenSession(token, session, _clock.Now(), kSessionIdleSeconds) ||
        !transaction.Commit()) {
        return HttpError(500, "the account could not be stored");
    }
    // The answer travels under the message key because this is how the client learns the session
    // key, "signKey", that its later messages need.
    const Json answer = {{"token", token},
                         {"signKey", session.key},
                         {"adCoin", account.adCoin},
                         {"adCount", account.adCount},
                         {"guest", account.Guest()}};
    engine::Log::Info("services: player connected");
    return Success(_messageKey, answer);
}

HttpServerResponse GameServer::SessionMessage(const std::string& id, const std::string& token,
                                              const std::string& body) {
    // Runs before the transaction opens, so the session is looked up and used even if the message
    // itself fails further down. Without a session there is no key to encrypt with, hence the
    // plain 401.
    const std::optional<AccountStore::Session> session =
        _accounts->UseSession(token, _clock.Now(), kSessionIdleSeconds);
    if (!session) {
        return HttpError(401, "no session for this token, or it ended or expired");
    }
    const std::string& key = session->key;
    // An empty body skips decryption and becomes an empty object, which lets messages without
    // parameters, such as "syncadcount", come without a body.
    const auto plain =
        body.empty() ? std::optional<std::string>("") : MessageCipher::Decrypt(key, body);
    const auto object = plain ? ParseObject(*plain) : std::nullopt;
    if (!object) {
        return HttpError(400, "the body is not a JSON object under the session key");
    }
    // The whole message is one transaction: a payment's ledger row and its charge are stored
    // together with the answer's balances, or nothing is and no success is answered.
    AccountStore::Transaction transaction(*_accounts);
    if (!transaction.Open()) {
        return HttpError(500, "the accounts cannot be written");
    }
    std::optional<ServerAccount> account = FindAccount(session->playerId);
    if (!account) {
        return HttpError(500, "the account cannot be read");
    }
    // Starts as the outcome of marking the day and is passed to Answer by reference, which can
    // only turn it to false. Marking comes first, so a withdrawal in this same message already
    // finds today among the active days.
    bool stored = _accounts->MarkActive(account->playerId, _clock.LocalDateText());
    const std::optional<Json> answer = Answer(id, *object, *account, stored);
    if (!answer) {
        // Leaves before Save and Commit, so an unknown id does not commit the day marked above.
        return Refusal(key, 404, "unknown message");
    }
    // The account copy is written once, here, after Answer has made its changes; a false flag
    // skips both the save and the commit.
    if (!stored || !_accounts->Save(*account) || !transaction.Commit()) {
        return HttpError(500, "the account could not be stored");
    }
    return Success(key, *answer);
}

void GameServer::EarnAdCoin(ServerAccount& account) {
    const std::string today = _clock.LocalDateText();
    // Coins earned today are kept in the store by player and date, apart from the balance, so
    // spending coins does not make room for more. At 49 the video still pays and the count becomes
    // 50; at 50 it returns without paying.
    const std::optional<std::int32_t> earned = _accounts->AdCoinsOn(account.playerId, today);
    // A day whose count cannot be read earns nothing: the server never pays out beyond the cap.
    if (!earned || *earned >= kDailyAdCoinLimit) {
        return;
    }
    // The balance grows only after the day's count is written, so no coin is paid that the cap
    // does not know of.
    if (_accounts->SetAdCoinsOn(account.playerId, today, *earned + kAdCoinPerVideo)) {
        account.adCoin += kAdCoinPerVideo;
    }
}

// Both kinds raise the account's video count, but only kind 1 can earn a coin. Reaching the coin
// cap is not a failure: the video is still counted and the result depends on the evidence writes
// alone.
bool GameServer::CountVideo(std::int64_t kind, ServerAccount& account) {
    const std::string today = _clock.LocalDateText();
    account.adCount += 1;
    if (kind == 1) {
        EarnAdCoin(account);
        return _accounts->CountVideo(account.playerId, today, false);
    }
    // A daily-benefit video moves every target's bar in the game: it counts towards each.
    std::vector<std::int32_t> targets;
    for (const zeph::WithDrawVideoConfig& target : _rules.BenefitTargets()) {
        targets.push_back(target.id);
    }
    return _accounts->CountVideo(account.playerId, today, true) &&
           _accounts->CountBenefitVideo(account.playerId, targets);
}

bool GameServer::BindWeChat(const std::string& userId, const std::string& openId,
                            ServerAccount& account) {
    // Sizes are in bytes, and an empty id never fits, so a missing member of the message is
    // refused here.
    const auto fits = [](const std::string& text) {
        return !text.empty() && text.size() <= kMaxWeChatIdLength;
    };
    if (!fits(userId) || !fits(openId)) {
        return false;
    }
    if (!account.Guest()) {
        // Bound once for good: the same identity again is a retry, another one is refused.
        const bool same = account.userId == userId && account.openId == openId;
        if (!same) {
            engine::Log::Info("services: a bound account is refused another WeChat identity");
        }
        return same;
    }
    // The store decides whether the identity is free, and the account copy changes only after it
    // says Bound. It takes the open id first, the reverse of this method's order; both are
    // strings, so a swap would compile unnoticed.
    if (_accounts->BindWeChat(account.playerId, openId, userId) != AccountStore::Binding::Bound) {
        engine::Log::Info("services: a WeChat identity bound to another account is refused");
        return false;
    }
    account.userId = userId;
    account.openId = openId;
    return true;
}

std::optional<engine::Json> GameServer::Answer(const std::string& id, const engine::Json& body,
                                               ServerAccount& account, bool& stored) {
    if (id == "addadcount") {
        const auto type = body.find("adType");
        const auto info = body.find("aAdInfo");
        // The types are checked before the value is read. "aAdInfo" only has to be an object; its
        // contents are not looked at.
        if (type == body.end() || !type->is_number_integer() || info == body.end() ||
            !info->is_object()) {
            return Json{{"counted", false}};
        }
        // Read as 64 bits so that a huge number is not cut down to a valid kind: 4294967297 would
        // become 1 in 32 bits.
        const auto kind = type->get<std::int64_t>();
        const bool counted = kind == 1 || kind == 2;
        if (counted) {
            // CountVideo stands on the left so that it runs even when the flag is already false.
            stored = CountVideo(kind, account) && stored;
        }
        return Json{{"counted", counted}};
    }
    if (id == "syncadcount") {
        return Json{{"adCoin", account.adCoin}, {"adCount", account.adCount}};
    }
    if (id == "bindwechat") {
        return Json{{"success",
                     BindWeChat(TextMember(body, "userId"), TextMember(body, "openId"), account)}};
    }
    if (id == "withdraw") {
        // Done in its own statement before the answer is built, so that "adCoin" shows the balance
        // after the charge.
        const bool success = PayWithdrawal(TextMember(body, "withdrawId"), account);
        return Json{{"success", success}, {"adCoin", account.adCoin}, {"adCount", account.adCount}};
    }
    return std::nullopt;
}

// Numbers the days from the player's first recorded one, which is day 1: with today two days
// later, eventDay is 3. The front entry is taken as that first day, so the store must list the
// oldest day first. With no days, or an unreadable first one, only coins and benefit videos are
// filled in.
std::optional<PayEvidence> GameServer::EvidenceOf(const ServerAccount& account) const {
    const auto videos = _accounts->BenefitVideos(account.playerId);
    const auto days = _accounts->Days(account.playerId);
    if (!videos || !days) {
        return std::nullopt;
    }
    PayEvidence evidence{.adCoin = account.adCoin, .benefitVideos = *videos};
    const auto first = days->empty() ? std::nullopt : ServicesClock::ParseDate(days->front().day);
    if (!first) {
        return evidence;
    }
    const auto dayOfEvent = [&](std::chrono::sys_days date) {
        return static_cast<std::int32_t>((date - *first).count()) + 1;
    };
    evidence.eventDay = dayOfEvent(std::chrono::sys_days(_clock.LocalDate()));
    // Days after the goal period, or after today, add neither videos nor active days.
    const std::int32_t last = std::min(evidence.eventDay, WithdrawalRules::kSevenGoalDays);
    for (const AccountDay& day : *days) {
        const auto date = ServicesClock::ParseDate(day.day);
        if (date && dayOfEvent(*date) <= last) {
            evidence.eventVideos += day.normalVideos;
            ++evidence.eventActiveDays;
        }
    }
    return evidence;
}

// Checks run from the account to the id, the ledger and the evidence, and each refusal returns
// false with a logged reason. The caller still answers the message as handled, with "success"
// false.
bool GameServer::PayWithdrawal(const std::string& withdrawId, ServerAccount& account) {
    const auto refuse = [](const std::string& reason) {
        engine::Log::Info("services: a withdrawal is refused: " + reason);
        return false;
    };
    if (account.Guest()) {
        return refuse("no WeChat account is bound");
    }
    const std::optional<zeph::WithdrawId> id = zeph::WithdrawId::Parse(withdrawId);
    if (!id) {
        return refuse("not a withdrawal id");
    }
    // Must come before the evidence is judged: the first payment has already taken the coins or
    // emptied the bar, so a retry could otherwise be refused.
    if (_accounts->FindPayment(account.playerId, withdrawId)) {
        engine::Log::Info("services: a withdrawal paid before is answered again, not paid again");
        return true;
    }
    const std::optional<PayEvidence> evidence = EvidenceOf(account);
    if (!evidence) {
        return refuse("the evidence cannot be read");
    }
    std::string reason;
    // Payments made so far are counted for this id's table only; when nothing is to be paid,
    // Decide leaves its explanation in reason.
    const auto payout =
        _rules.Decide(*id, *evidence, _accounts->PaidCounts(account.playerId, id->table), reason);
    if (!payout) {
        return refuse(reason);
    }
    const Payment payment{.playerId = account.playerId,
                          .withdrawId = withdrawId,
                          .table = id->table,
                          .rowId = id->rowId,
                          .ordinal = id->ordinal,
                          .amount = payout->amount,
                          .adCoinCost = payout->adCoinCost,
                          .paidAt = _clock.Now(),
                          .openId = account.openId,
                          .userId = account.userId};
    // The paid target's bar is empty again in the game: its videos start anew.
    if (id->table == zeph::WithdrawTable::DailyBenefit &&
        !_accounts->ClearBenefitVideos(account.playerId, id->rowId)) {
        return refuse("the daily-benefit count cannot be written");
    }
    if (!_accounts->AddPayment(payment)) {
        return refuse("the ledger cannot be written");
    }
    // Stored with the ledger row when the message's transaction commits.
    account.adCoin -= payout->adCoinCost;
    engine::Log::Info("services: withdrawal " + withdrawId + " paid");
    return true;
}

// Unlike FindAccount, this makes no new account for an unknown player.
std::optional<ServerAccount> GameServer::Account(const std::string& playerId) const {
    std::lock_guard lock(_mutex);
    std::optional<ServerAccount> account;
    _accounts->Find(playerId, account);
    return account;
}

std::vector<Payment> GameServer::Payments(const std::string& playerId) const {
    std::lock_guard lock(_mutex);
    return _accounts->Payments(playerId);
}

// Returns a copy made under the lock, so notices arriving later do not touch it.
std::vector<std::string> GameServer::AuditNotices() const {
    std::lock_guard lock(_mutex);
    return _auditNotices;
}

}  // namespace services
