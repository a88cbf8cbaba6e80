#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace services {

// Admits a signed request once: its own time must lie within the window around the services'
// clock, and its signature must not have been admitted before. A signature is remembered only
// while its time lies in the window (a later copy is stale anyway), and at most kMaxRemembered
// are, the oldest going first. Not safe for concurrent use.
class ReplayGuard {
public:
    // Seconds a request's time may differ from the clock, either way: 5 minutes.
    static constexpr std::int64_t kWindowSeconds = 5 * 60;
    // Most signatures remembered at once.
    static constexpr std::size_t kMaxRemembered = 100000;

    // The outcome of a request.
    enum class Verdict {
        Admitted,  // fresh and first seen
        Stale,     // its time lies outside the window
        Replayed,  // its signature was admitted before
    };

    // A guard that remembers at most `capacity` (at least 1) signatures.
    explicit ReplayGuard(std::size_t capacity = kMaxRemembered);

    // Judges the request signed `signature` made at `time` (Unix seconds), the clock reading
    // `now`; an admitted one is remembered.
    Verdict Admit(const std::string& signature, std::int64_t time, std::int64_t now);
    // Number of signatures remembered.
    std::size_t Size() const { return _byTime.size(); }

private:
    // Forgets the signatures whose time left the window at `now`.
    void Forget(std::int64_t now);

    std::size_t _capacity;                                      // most signatures remembered
    std::set<std::pair<std::int64_t, std::string>> _byTime;     // by request time
    std::unordered_map<std::string, std::int64_t> _signatures;  // request time by signature
};

}  // namespace services
