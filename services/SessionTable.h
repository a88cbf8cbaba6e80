#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace services {

// The game server's open sessions by token, bounded in number and in idle time: a player holds
// one session at most (a new one ends the older), a session unused for the idle time is gone,
// and when the table is full the least recently used session makes room. Times are the
// services' clock in seconds. Not safe for concurrent use: the game server serialises its calls.
class SessionTable {
public:
    // Seconds a session may stay unused before it ends: 30 minutes.
    static constexpr std::int64_t kIdleSeconds = 30 * 60;
    // Most sessions held at once: about 550 bytes each, some 11 MB in all. A session it ends to
    // make room costs its player only a new connect, which the game makes by itself.
    static constexpr std::size_t kMaxSessions = 20000;

    // What a session holds.
    struct Session {
        std::string playerId;  // whose session
        std::string key;       // the session's message key
    };

    // A table of at most `capacity` (at least 1) sessions that end after `idleSeconds` unused.
    explicit SessionTable(std::size_t capacity = kMaxSessions,
                          std::int64_t idleSeconds = kIdleSeconds);

    // Opens the session `token` at `now`, ending the player's older session and any that expired.
    void Open(const std::string& token, Session session, std::int64_t now);
    // The session of `token` when it is open and was used within the idle time, which it is
    // again at `now`; nullopt for a token unknown, ended or expired.
    std::optional<Session> Use(const std::string& token, std::int64_t now);
    // Number of sessions held.
    std::size_t Size() const { return _order.size(); }

private:
    // A session with its token and when it was last used.
    struct Entry {
        std::string token;
        Session session;
        std::int64_t lastUsed = 0;
    };
    using Order = std::list<Entry>;

    // Ends one session.
    void End(Order::iterator entry);
    // Ends the least recently used sessions while they are expired at `now`.
    void EndExpired(std::int64_t now);
    // True when a session last used at `lastUsed` has expired at `now`.
    bool Expired(std::int64_t lastUsed, std::int64_t now) const;

    std::size_t _capacity;                                      // most sessions held
    std::int64_t _idleSeconds;                                  // idle time before a session ends
    Order _order;                                               // least recently used first
    std::unordered_map<std::string, Order::iterator> _tokens;   // by token
    std::unordered_map<std::string, Order::iterator> _players;  // by player id
};

}  // namespace services
