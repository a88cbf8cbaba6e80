#pragma once

#include "engine/routine/Wait.h"

#include <coroutine>
#include <exception>
#include <optional>

namespace engine {

class Routine;

// The promise of a Routine coroutine: holds the wait it is suspended on and any escaped error.
class RoutinePromise {
public:
    // The routine object handed to the caller.
    Routine get_return_object();
    // Routines start suspended; StartRoutine resumes them.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Stays suspended at the end so the scheduler frees the frame.
    std::suspend_always final_suspend() noexcept { return {}; }
    // Routines return nothing.
    void return_void() noexcept {}
    // Keeps an escaped exception; the scheduler logs it and ends the routine.
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    // The wait the routine is suspended on (none before the first wait and after the end).
    const std::optional<Wait>& PendingWait() const { return _wait; }
    // Records the wait the routine suspends on.
    void SetWait(Wait wait) { _wait = std::move(wait); }
    // Forgets the wait (the routine is being resumed).
    void ClearWait() { _wait.reset(); }
    // The exception that escaped the routine, if any.
    std::exception_ptr Error() const { return _error; }

private:
    std::optional<Wait> _wait;  // what the routine is suspended on
    std::exception_ptr _error;  // an exception that escaped the routine
};

}  // namespace engine
