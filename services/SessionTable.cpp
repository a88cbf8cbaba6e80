/*
 * Keeps the open sessions in one list ordered by last use, with indexes into it by token and by
 * player. Open appends and Use moves an entry to the back, so expiry and the capacity limit both
 * take from the front. End removes an entry from all three containers together.
 */
#include "services/SessionTable.h"

#include <algorithm>
#include <utility>

namespace services {

SessionTable::SessionTable(std::size_t capacity, std::int64_t idleSeconds)
    : _capacity(std::max<std::size_t>(capacity, 1)), _idleSeconds(idleSeconds) {}

bool SessionTable::Expired(std::int64_t lastUsed, std::int64_t now) const {
    return now - lastUsed >= _idleSeconds;
}

void SessionTable::End(Order::iterator entry) {
    // The list entry goes last, because both keys are read from it.
    _tokens.erase(entry->token);
    _players.erase(entry->session.playerId);
    _order.erase(entry);
}

void SessionTable::EndExpired(std::int64_t now) {
    while (!_order.empty() && Expired(_order.front().lastUsed, now)) {
        End(_order.begin());
    }
}

void SessionTable::Open(const std::string& token, Session session, std::int64_t now) {
    EndExpired(now);
    if (const auto older = _players.find(session.playerId); older != _players.end()) {
        End(older->second);
    }
    // emplace does not overwrite, so a token left here would keep pointing at its old entry.
    if (const auto same = _tokens.find(token); same != _tokens.end()) {
        End(same->second);
    }
    while (_order.size() >= _capacity) {
        End(_order.begin());
    }
    // Copied before the session is moved into the list.
    const std::string playerId = session.playerId;
    _order.push_back({.token = token, .session = std::move(session), .lastUsed = now});
    const auto entry = std::prev(_order.end());
    _tokens.emplace(token, entry);
    _players.emplace(playerId, entry);
}

std::optional<SessionTable::Session> SessionTable::Use(const std::string& token, std::int64_t now) {
    EndExpired(now);
    const auto found = _tokens.find(token);
    if (found == _tokens.end()) {
        return std::nullopt;
    }
    const Order::iterator entry = found->second;
    // A clock set back leaves an entry out of order; it is judged by its own time all the same.
    if (Expired(entry->lastUsed, now)) {
        End(entry);
        return std::nullopt;
    }
    entry->lastUsed = now;
    // splice relinks the node without copying it, so the iterators in both maps stay valid.
    _order.splice(_order.end(), _order, entry);
    return entry->session;
}

}  // namespace services
