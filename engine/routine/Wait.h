#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class RoutinePromise;

// What a routine waits for when it suspends; made by WaitSeconds, WaitRealtime, NextFrame,
// EndOfFrame and WaitUntil and used with co_await inside a Routine.
class Wait {
public:
    // The kind of condition.
    enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Until };

    // A wait of a kind; `seconds` for the timed kinds.
    Wait(Kind kind, double seconds, std::function<bool()> condition = {});

    // Always suspends (waits of zero seconds still yield to the next frame).
    bool await_ready() const noexcept { return false; }
    // Records the condition in the routine, with the frame and time it started waiting.
    void await_suspend(std::coroutine_handle<RoutinePromise> routine);
    // Nothing to return.
    void await_resume() const noexcept {}

    // True when a routine waiting on this may resume in the timed phase of the current frame.
    bool ReadyInTimedPhase() const;
    // True when a routine waiting on this may resume at the end of the current frame.
    bool ReadyAtEndOfFrame() const;
    // The kind of condition.
    Kind WaitKind() const { return _kind; }

private:
    Kind _kind;                        // what is waited for
    double _seconds;                   // length of a timed wait
    std::function<bool()> _condition;  // for WaitUntil
    double _until = 0;                 // game or real time at which a timed wait ends
    std::int64_t _frame = 0;           // frame in which the wait began
    bool _inEndPhase = false;          // began during the end-of-frame phase
};

// Waits `seconds` of game time (scaled, clamped deltas); resumes in a later frame.
Wait WaitSeconds(double seconds);
// Waits `seconds` of real time; resumes in a later frame.
Wait WaitRealtime(double seconds);
// Resumes in the next frame, after Update.
Wait NextFrame();
// Resumes at the end of this frame, after drawing (of the next frame when already there).
Wait EndOfFrame();
// Resumes in the first later frame in which `condition` returns true.
Wait WaitUntil(std::function<bool()> condition);

}  // namespace engine
