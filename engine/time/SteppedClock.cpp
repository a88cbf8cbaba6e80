#include "engine/time/SteppedClock.h"

#include <cmath>

namespace engine {

SteppedClock::SteppedClock(Ticks start, double step)
    : _start(start), _step(step), _epoch(Clock::UnixEpochInLocalTime()), _unixSeconds(0) {
    Publish();
}

SteppedClock::~SteppedClock() {
    Clock::UseSystemClock();
}

void SteppedClock::Advance() {
    ++_steps;
    Publish();
}

Ticks SteppedClock::Now() const {
    // From the step count, not a running sum, so no rounding error builds up over a long run.
    return _start + std::llround(static_cast<double>(_steps) * _step *
                                 static_cast<double>(Clock::kTicksPerSecond));
}

void SteppedClock::Publish() {
    const Ticks now = Now();
    Clock::SetNow(now);
    _unixSeconds.store((now - _epoch) / Clock::kTicksPerSecond, std::memory_order_relaxed);
}

}  // namespace engine
