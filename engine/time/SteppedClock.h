#pragma once

#include "engine/time/Clock.h"

#include <atomic>
#include <cstdint>

namespace engine {

// A clock that moves only with the frames of a fixed-step run, from a chosen start: while it
// lives, Clock::Now() is its time, so every date the run reads follows the frames and not the
// wall clock, and a run from the same start reads the same dates. Its Unix seconds may be read
// from any thread (servers running beside the game date their records by them).
class SteppedClock {
public:
    // Freezes Clock at the local time `start`; each Advance moves it by `step` seconds.
    SteppedClock(Ticks start, double step);
    // Gives Clock back to the system clock.
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    // Moves the clock on by one step.
    void Advance();
    // The local time now.
    Ticks Now() const;
    // Seconds since 1970-01-01 UTC now; safe from any thread.
    std::int64_t UnixSeconds() const { return _unixSeconds.load(std::memory_order_relaxed); }

private:
    // Sets Clock and the Unix seconds to the time after `_steps` steps.
    void Publish();

    Ticks _start;                            // the local time before the first step
    double _step;                            // seconds of one step
    Ticks _epoch;                            // 1970-01-01 UTC in local time, taken once
    std::int64_t _steps = 0;                 // steps taken
    std::atomic<std::int64_t> _unixSeconds;  // Now() in Unix seconds, for other threads
};

}  // namespace engine
