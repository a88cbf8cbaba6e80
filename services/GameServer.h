#pragma once

#include "engine/json/Json.h"
#include "services/HttpServerRequest.h"
#include "services/HttpServerResponse.h"
#include "services/ServerAccount.h"

#include <cstdint>
#include <map>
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
// Requests that cannot be read get an HTTP error instead. Safe to call from several threads.
class GameServer {
public:
    // Advertisement coins a counted video earns on the server.
    static constexpr std::int32_t kAdCoinPerVideo = 1;
    // Length of a session's key text (AES-256).
    static constexpr std::size_t kSessionKeyLength = 32;

    // A server whose built-in key is `messageKey` (16, 24 or 32 characters).
    explicit GameServer(std::string messageKey);

    // Answers one HTTP request.
    HttpServerResponse Handle(const HttpServerRequest& request);

    // A copy of a player's account, or nullopt.
    std::optional<ServerAccount> Account(const std::string& playerId) const;
    // The contents of every audit notice received, in order.
    std::vector<std::string> AuditNotices() const;

private:
    // A connection handed out by "connect".
    struct Session {
        std::string playerId;  // whose session
        std::string key;       // the session's message key
    };

    // Handles "connect": finds or creates the account and opens a session.
    HttpServerResponse Connect(const engine::Json& body);
    // Handles a message of an open session.
    HttpServerResponse SessionMessage(const std::string& id, const std::string& token,
                                      const std::string& body);
    // The answer of a session message by id; nullopt for an unknown id.
    std::optional<engine::Json> Answer(const std::string& id, const engine::Json& body,
                                       ServerAccount& account);

    std::string _messageKey;                         // the built-in key; never logged
    mutable std::mutex _mutex;                       // guards everything below
    std::map<std::string, ServerAccount> _accounts;  // by player id
    std::map<std::string, Session> _sessions;        // by token
    std::vector<std::string> _auditNotices;          // contents of "checkaudit"
};

}  // namespace services
