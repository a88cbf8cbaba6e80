/*
 * Keeps one owner per coroutine frame: move assignment destroys the frame held before taking the
 * other's, and Release empties the handle so the destructor leaves the frame to its new owner.
 */
#include "engine/routine/Routine.h"

namespace engine {

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<RoutinePromise> Routine::Release() {
    auto handle = _handle;
    _handle = {};
    return handle;
}

}  // namespace engine
