/*
 * Holds the condition a routine sleeps on. co_await calls await_suspend, which stamps the start
 * frame and end time and stores a copy in the promise; the scheduler then polls that copy through
 * the two Ready methods.
 */
#include "engine/routine/Wait.h"

#include "engine/routine/RoutinePromise.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {

namespace {
// Timed waits end when the clock is this close to their end: sums of frame deltas are inexact.
constexpr double kTimeTolerance = 1e-6;

// NaN, infinite and negative lengths become 0, so such a wait ends in the next frame's timed
// phase.
double SafeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}
}  // namespace

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : _kind(kind), _seconds(SafeSeconds(seconds)), _condition(std::move(condition)) {}

void Wait::await_suspend(std::coroutine_handle<RoutinePromise> routine) {
    _frame = Time::FrameCount();
    _inEndPhase = RoutineScheduler::InEndOfFramePhase();
    if (_kind == Kind::GameTime) {
        _until = Time::GameTime() + _seconds;
    } else if (_kind == Kind::RealTime) {
        _until = Time::RealTime() + _seconds;
    }
    // Copies the wait, so the fields above must be filled in first.
    routine.promise().SetWait(*this);
}

bool Wait::ReadyInTimedPhase() const {
    // A wait begun in frame 10 is not ready before frame 11, even with zero seconds.
    if (Time::FrameCount() <= _frame) {
        return false;
    }
    switch (_kind) {
        case Kind::GameTime:
            return Time::GameTime() + kTimeTolerance >= _until;
        case Kind::RealTime:
            return Time::RealTime() + kTimeTolerance >= _until;
        case Kind::NextFrame:
            return true;
        case Kind::Until:
            // An empty condition counts as met.
            return !_condition || _condition();
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

bool Wait::ReadyAtEndOfFrame() const {
    // Begun in frame 10 before the end phase, it is ready at the end of frame 10; begun during
    // that phase, only in frame 11, so a looping routine runs once per frame.
    return _kind == Kind::EndOfFrame && (Time::FrameCount() > _frame || !_inEndPhase);
}

Wait WaitSeconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
Wait WaitRealtime(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame, 0);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame, 0);
}
Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0, std::move(condition));
}

}  // namespace engine
