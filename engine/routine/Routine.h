#pragma once

#include "engine/routine/RoutinePromise.h"

#include <coroutine>

namespace engine {

// A timed routine: a C++20 coroutine that co_awaits WaitSeconds, WaitRealtime, NextFrame,
// EndOfFrame or WaitUntil. It does nothing until a component starts it (StartRoutine), which then
// owns it until it finishes, is stopped, or its object is deactivated or destroyed.
//
//   Routine Blink(Image* image) {
//       for (;;) { image->color.a = 1 - image->color.a; co_await WaitSeconds(0.5); }
//   }
class Routine {
public:
    // The coroutine's promise type.
    using promise_type = RoutinePromise;

    // Takes ownership of a coroutine frame.
    explicit Routine(std::coroutine_handle<RoutinePromise> handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Frees the coroutine frame when it was never started.
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    std::coroutine_handle<RoutinePromise> Release();
    // True when this holds a coroutine frame.
    bool Valid() const { return static_cast<bool>(_handle); }

private:
    std::coroutine_handle<RoutinePromise> _handle;  // the coroutine frame, until released
};

}  // namespace engine
