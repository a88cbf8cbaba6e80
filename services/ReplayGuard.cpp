#include "services/ReplayGuard.h"

#include <algorithm>

namespace services {

ReplayGuard::ReplayGuard(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) {}

void ReplayGuard::Forget(std::int64_t now) {
    while (!_byTime.empty() && _byTime.begin()->first < now - kWindowSeconds) {
        _signatures.erase(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
}

ReplayGuard::Verdict ReplayGuard::Admit(const std::string& signature, std::int64_t time,
                                        std::int64_t now) {
    Forget(now);
    if (time < now - kWindowSeconds || time > now + kWindowSeconds) {
        return Verdict::Stale;
    }
    if (_signatures.contains(signature)) {
        return Verdict::Replayed;
    }
    while (_byTime.size() >= _capacity) {
        _signatures.erase(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
    _byTime.emplace(time, signature);
    _signatures.emplace(signature, time);
    return Verdict::Admitted;
}

}  // namespace services
