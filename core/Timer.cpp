#include "core/Timer.h"

#include <utility>

namespace zeph {

void Timer::Reset() {
    _state = State::Init;
    _time = 0.0f;
}

void Timer::Start(float seconds, std::function<void()> handler) {
    _state = State::Counting;
    _time = seconds;
    _handler = std::move(handler);
}

void Timer::Advance(float elapsedSeconds) {
    if (_state != State::Counting) {
        return;
    }
    _time -= elapsedSeconds;
    if (_time > 0.0f) {
        return;
    }
    _state = State::Over;
    _time = 0.0f;
    if (_handler) {
        // A copy runs, so the handler may restart this timer with a new handler.
        const std::function<void()> handler = _handler;
        handler();
    }
}

}  // namespace zeph
