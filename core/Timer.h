#pragma once

#include <functional>

namespace zeph {

// A one-shot countdown that its owner advances every frame; it calls its handler once when the
// time runs out and must be started again to fire again.
class Timer {
public:
    // Phase of the countdown.
    enum class State { Init = 0, Counting = 1, Over = 2 };

    // Back to the initial state with no time left.
    void Reset();
    // Starts (or restarts) counting down `seconds`; `handler` may be empty.
    void Start(float seconds, std::function<void()> handler);
    // Subtracts the frame time while counting; runs out at 0 or below and calls the handler.
    void Advance(float elapsedSeconds);

    // The current phase.
    State GetState() const { return _state; }
    // Seconds left (0 unless counting).
    float TimeLeft() const { return _time; }

private:
    State _state = State::Init;      // current phase
    float _time = 0.0f;              // seconds left
    std::function<void()> _handler;  // called once when the time runs out
};

}  // namespace zeph
