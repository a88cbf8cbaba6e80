#pragma once

#include "engine/json/Json.h"
#include "services/AccountStore.h"
#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"
#include "services/Payment.h"
#include "services/ServerAccount.h"
#include "services/ServicesClock.h"
#include "services/WithdrawalRules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The stand-in game server's messages. A message is a POST to "/" + its id (or to "/" with the
// id in the "url" header when it has no body); bodies and answers are Base64 AES-ECB texts.
// "connect" and "checkaudit" use the built-in message key; "connect" hands out a token and a
// key of the session, which every other message uses. The answer is an envelope {"status",
// "msg"}: "success" with the message's answer as JSON text, else "fail" with an error record.
// Requests that cannot be read (not a POST, an id that is no message id, a body that does not
// decrypt) get an HTTP error instead, and a session message whose token is unknown, ended (the
// player connected again) or expired (unused for kSessionIdleSeconds) gets 401, on which the
// game connects again. Accounts, the ledger of payments and the sessions live in an AccountStore,
// which several server processes may share: each message is one transaction of it that locks the
// player's account first, so a payment is recorded and charged together or not at all, and the
// messages of one player run one after another whichever process answers them. The server
// counts what a payment rests on as it comes: every day a player connects or sends a message,
// every video report by kind, and per daily-benefit target each daily-benefit video. "withdraw"
// pays what WithdrawalRules decide from that evidence, once per player and withdrawal id, to the
// account's WeChat identity, which "bindwechat" binds once: an identity belongs to one account
// and an account to one identity. Safe to call from several threads.
class GameServer {
public:
    // Advertisement coins a counted video earns on the server.
    static constexpr std::int32_t kAdCoinPerVideo = 1;
    // Most advertisement coins a player earns in a day (the server's local date), as the game
    // counts them: further videos are counted without coins.
    static constexpr std::int32_t kDailyAdCoinLimit = 50;
    // Length of a session's key text (AES-256).
    static constexpr std::size_t kSessionKeyLength = 32;
    // Longest player id accepted.
    static constexpr std::size_t kMaxPlayerIdLength = 128;
    // Longest WeChat user id or open id accepted by "bindwechat".
    static constexpr std::size_t kMaxWeChatIdLength = 128;
    // Seconds a session may stay unused before it ends: 30 minutes.
    static constexpr std::int64_t kSessionIdleSeconds = 30 * 60;
    // Longest message id accepted.
    static constexpr std::size_t kMaxMessageIdLength = 64;

    // A server whose built-in key is `messageKey` (16, 24 or 32 characters), keeping accounts
    // and payments in `accounts`, paying by `rules` and dating what it records by `clock`.
    GameServer(std::string messageKey, std::unique_ptr<AccountStore> accounts,
               WithdrawalRules rules, ServicesClock clock = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Answers one HTTP request.
    HttpServerResponse Handle(const HttpServerRequest& request);

    // A copy of a player's stored account, or nullopt.
    std::optional<ServerAccount> Account(const std::string& playerId) const;
    // The payments of a player's ledger, oldest first.
    std::vector<Payment> Payments(const std::string& playerId) const;
    // The contents of every audit notice received, in order.
    std::vector<std::string> AuditNotices() const;

private:
    // Handles "connect": finds or creates the account and opens a session.
    HttpServerResponse Connect(const engine::Json& body);
    // Handles a message of an open session.
    HttpServerResponse SessionMessage(const std::string& id, const std::string& token,
                                      const std::string& body);
    // Pays a withdrawal of a bound account once, recording it in the ledger with the identity
    // paid and deducting its cost from `account`; true when paid now or before: a withdrawal id
    // already paid (a retry whose answer was lost) is answered as paid again without a second
    // payment or charge.
    bool PayWithdrawal(const std::string& withdrawId, ServerAccount& account);
    // What the server counted of the account that a payment may rest on; nullopt when the
    // store cannot be read.
    std::optional<PayEvidence> EvidenceOf(const ServerAccount& account) const;
    // Adds the coin of a counted video to the account while the player's day is under
    // kDailyAdCoinLimit.
    void EarnAdCoin(ServerAccount& account);
    // Counts a video report of `kind` (1 or 2) in the account and the day's evidence; false when
    // the evidence could not be written.
    bool CountVideo(std::int64_t kind, ServerAccount& account);
    // Binds a WeChat identity to the account; true when it holds that identity afterwards.
    bool BindWeChat(const std::string& userId, const std::string& openId, ServerAccount& account);
    // The answer of a session message by id; nullopt for an unknown id. `stored` turns false
    // when the message's evidence could not be written (the message then fails).
    std::optional<engine::Json> Answer(const std::string& id, const engine::Json& body,
                                       ServerAccount& account, bool& stored);
    // The stored account of a player, else a new one; nullopt when the stored one cannot be
    // read (the message then fails instead of starting the account anew over it).
    std::optional<ServerAccount> FindAccount(const std::string& playerId) const;

    std::string _messageKey;                  // the built-in key; never logged
    WithdrawalRules _rules;                   // what a withdrawal pays
    ServicesClock _clock;                     // the dates of evidence, payments and sessions
    mutable std::mutex _mutex;                // guards everything below
    std::unique_ptr<AccountStore> _accounts;  // the accounts, the ledger and the sessions
    std::vector<std::string> _auditNotices;   // contents of "checkaudit"
};

}  // namespace services
