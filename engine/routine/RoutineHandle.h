#pragma once

#include <cstdint>

namespace engine {

// Identifies one started routine; stays valid (and harmless) after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;  // 0 for "no routine"

    // True when the handle names a routine that was started.
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
